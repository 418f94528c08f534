// The screen-size and distance routines over arbitrary diagonal, border,
// ratio and selection inputs against in-memory units: never a crash, every
// text released, every caption a routine writes is a number's text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "form_runtime/value_heap.h"
#include "tests/support/calculator_window.h"

namespace {
using W = CalculatorWindow;

// Input: one selection byte, then three texts separated by 0xFF bytes.
struct Inputs {
  int selection;
  std::string diagonal, border, ratio;
};
Inputs Split(const uint8_t* data, size_t size) {
  Inputs in{size ? int(int8_t(data[0])) % 4 : 0, {}, {}, {}};
  std::string* fields[] = {&in.diagonal, &in.border, &in.ratio};
  int f = 0;
  for (size_t i = 1; i < size; ++i) {
    if (data[i] == 0xFF && f < 2) ++f;
    else if (data[i] != 0) fields[f]->push_back(char(data[i]));  // texts end at a NUL
  }
  return in;
}

void RequireNumberText(const std::string& caption) {
  if (caption.empty()) std::abort();
  for (char c : caption)
    if (!(c == '-' || c == '+' || c == '.' || c == '#' || (c >= '0' && c <= '9') || c == 'e' || c == 'I' ||
          c == 'N' || c == 'F' || c == 'D' || c == 'Q' || c == 'A' || c == 'S'))
      std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static std::unique_ptr<W> window = std::make_unique<W>();
  Inputs in = Split(data, size);
  size_t heap = ValueHeapLiveBlocks();
  window->ChooseRatio(in.selection == 3 ? -1 : in.selection);
  window->SetBorderText(in.border);
  window->TypeDiagonal(in.diagonal);
  window->TypeMinRatio(in.ratio);
  if (ValueHeapLiveBlocks() != heap) std::abort();
  for (uint32_t label : {W::kFrameWidth, W::kFrameHeight, W::kNear, W::kFar, W::kMinDistance})
    RequireNumberText(window->Caption(label));
  return 0;
}
