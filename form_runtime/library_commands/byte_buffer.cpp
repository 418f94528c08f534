/*
 * Bytes collect in the inline array until it is full, then in a value-heap block that Grow
 * replaces and the destructor releases; data_ equal to inline_ means no block is owned.
 */
#include "form_runtime/library_commands/byte_buffer.h"

#include <cstring>

#include "form_runtime/value_heap.h"

ByteBuffer::~ByteBuffer() {
  if (data_ != inline_) ValueHeapRelease(data_);
}

void ByteBuffer::Append(const char* bytes, size_t count) {
  if (count > capacity_ - size_) Grow(size_ + count);
  std::memcpy(data_ + size_, bytes, count);
  size_ += count;
}

void ByteBuffer::Grow(size_t needed) {
  // Appending 300 bytes to an empty buffer takes 300, as doubling gives only 256.
  size_t capacity = capacity_ * 2 > needed ? capacity_ * 2 : needed;
  char* grown = static_cast<char*>(ValueHeapAlloc(capacity));
  std::memcpy(grown, data_, size_);
  if (data_ != inline_) ValueHeapRelease(data_);
  data_ = grown;
  capacity_ = capacity;
}
