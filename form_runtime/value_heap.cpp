#include "form_runtime/value_heap.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "form_runtime/runtime_error.h"
#include "form_runtime/runtime_texts.h"

namespace {
size_t live_blocks = 0;
size_t fail_after = SIZE_MAX;

[[noreturn]] void ReportAllocationFailure(size_t bytes) {
  // The report names the request; "%d" is a 32-bit count as the runtime prints it.
  std::string message = runtime_text::kAllocationFailed;
  size_t at = message.find("%d");
  message.replace(at, 2, std::to_string(static_cast<int32_t>(bytes)));
  RaiseRuntimeError(message, 0, 0, 0);
}
}  // namespace

void* ValueHeapAlloc(size_t bytes) {
  void* block = nullptr;
  if (fail_after == 0) {
    block = nullptr;
  } else {
    if (fail_after != SIZE_MAX) --fail_after;
    block = std::malloc(bytes == 0 ? 1 : bytes);
  }
  if (!block) ReportAllocationFailure(bytes);
  ++live_blocks;
  return block;
}

char* ValueHeapCopyText(std::string_view text) {
  char* copy = static_cast<char*>(ValueHeapAlloc(text.size() + 1));
  if (!text.empty()) std::memcpy(copy, text.data(), text.size());
  copy[text.size()] = '\0';
  return copy;
}

void* ValueHeapResize(void* block, size_t bytes) {
  if (!block) return ValueHeapAlloc(bytes);
  void* grown = std::realloc(block, bytes == 0 ? 1 : bytes);
  if (!grown) ReportAllocationFailure(bytes);
  return grown;
}

void ValueHeapRelease(void* block) {
  if (!block) return;
  --live_blocks;
  std::free(block);
}

size_t ValueHeapLiveBlocks() { return live_blocks; }

void ValueHeapFailAfter(size_t blocks) { fail_after = blocks; }
