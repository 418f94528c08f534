/*
 * Turns the size of a failed allocation into the runtime's error text and raises it; control does
 * not come back.
 */
#include "form_runtime/allocation_failure.h"

#include <cstdint>
#include <string>

#include "form_runtime/runtime_error.h"
#include "form_runtime/runtime_texts.h"

void ReportAllocationFailure(size_t bytes) {
  std::string message = runtime_text::kAllocationFailed;
  size_t at = message.find("%d");
  message.replace(at, 2, std::to_string(static_cast<int32_t>(bytes)));
  RaiseRuntimeError(message, 0, 0, 0);
}
