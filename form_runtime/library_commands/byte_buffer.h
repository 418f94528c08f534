// ByteBuffer: a byte buffer that grows as bytes are appended, for working
// copies of texts of any length.
//
// The first kInlineBytes live inside the buffer itself, so the short texts a
// unit holds cost no allocation; longer ones move to value-heap blocks, so a
// failed growth takes the runtime-error road like every other allocation.
// Appending n bytes costs O(n) amortised (the capacity doubles).
#pragma once
#include <cstddef>

class ByteBuffer {
 public:
  static constexpr size_t kInlineBytes = 128;

  ByteBuffer() = default;
  ByteBuffer(const ByteBuffer&) = delete;
  ByteBuffer& operator=(const ByteBuffer&) = delete;
  ~ByteBuffer();

  void Push(char byte) {
    if (size_ == capacity_) Grow(size_ + 1);
    data_[size_++] = byte;
  }
  void Append(const char* bytes, size_t count);

  const char* data() const { return data_; }
  size_t size() const { return size_; }

 private:
  void Grow(size_t needed);

  char inline_[kInlineBytes];
  char* data_ = inline_;
  size_t size_ = 0;
  size_t capacity_ = kInlineBytes;
};
