/*
 * Wraps malloc, realloc and free with a count of live blocks and a single failure path, so a
 * caller gets a usable block or no return at all.
 */
#include "form_runtime/value_heap.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {
size_t live_blocks = 0;
size_t fail_after = SIZE_MAX;
ValueHeapFailureHandler failure_handler = nullptr;

[[noreturn]] void Fail(size_t bytes) {
  if (failure_handler) failure_handler(bytes);
  std::abort();
}
}  // namespace

void* ValueHeapAlloc(size_t bytes) {
  void* block = nullptr;
  if (fail_after == 0) {
    block = nullptr;
  } else {
    if (fail_after != SIZE_MAX) --fail_after;
    // malloc(0) may return null, which would pass for a failure, so an empty request takes one
    // byte.
    block = std::malloc(bytes == 0 ? 1 : bytes);
  }
  if (!block) Fail(bytes);
  ++live_blocks;
  return block;
}

char* ValueHeapCopyText(std::string_view text) {
  char* copy = static_cast<char*>(ValueHeapAlloc(text.size() + 1));
  if (!text.empty()) std::memcpy(copy, text.data(), text.size());
  copy[text.size()] = '\0';
  return copy;
}

// Resizing an existing block leaves the live count alone and does not use up the fail_after
// countdown; a null block does both through ValueHeapAlloc.
void* ValueHeapResize(void* block, size_t bytes) {
  if (!block) return ValueHeapAlloc(bytes);
  void* grown = std::realloc(block, bytes == 0 ? 1 : bytes);
  if (!grown) Fail(bytes);
  return grown;
}

void ValueHeapRelease(void* block) {
  if (!block) return;
  --live_blocks;
  std::free(block);
}

size_t ValueHeapLiveBlocks() { return live_blocks; }

void SetValueHeapFailureHandler(ValueHeapFailureHandler handler) { failure_handler = handler; }

void ValueHeapFailAfter(size_t blocks) { fail_after = blocks; }
