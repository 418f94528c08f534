// The screen-size and distance routines over arbitrary diagonal, border,
// ratio and selection inputs against in-memory units: never a crash, every
// text released, every caption a routine writes is a number's text.
//
// The window lives across inputs, as the program's does across keystrokes,
// so a run with no ratio selected starts from the captions earlier inputs
// left behind.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "calculator/main_window_ids.h"
#include "form_runtime/value_heap.h"
#include "tests/support/calculator_window.h"

namespace {
using W = CalculatorWindow;

// Input: one selection byte (its value modulo 4, 3 for no selection), then
// the diagonal, the border, the minimum and the maximum throw ratio, each
// ended by a 0xFF byte (the last one by the input's end). The seeds under
// screen_size_routine_seeds/ are written in this form.
struct Inputs {
  int selection;
  std::string diagonal, border, min_ratio, max_ratio;
};
Inputs Split(const uint8_t* data, size_t size) {
  Inputs in{size ? int(int8_t(data[0])) % 4 : 0, {}, {}, {}, {}};
  std::string* fields[] = {&in.diagonal, &in.border, &in.min_ratio, &in.max_ratio};
  int f = 0;
  for (size_t i = 1; i < size; ++i) {
    if (data[i] == 0xFF && f < 3) ++f;
    else if (data[i] != 0) fields[f]->push_back(char(data[i]));  // texts end at a NUL
  }
  return in;
}

// A number's text as ToText and FormatNumber write it: digits, sign, point,
// exponent, or one of the non-finite texts (1.#INF, -1.#IND, 1.#QNAN).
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
  const int selection = in.selection < 0 ? -in.selection : in.selection;
  size_t heap = ValueHeapLiveBlocks();
  window->ChooseRatio(selection == 3 ? -1 : selection);
  window->SetBorderText(in.border);
  window->TypeDiagonal(in.diagonal);
  window->TypeMinRatio(in.min_ratio);
  window->TypeMaxRatio(in.max_ratio);
  if (ValueHeapLiveBlocks() != heap) std::abort();
  for (uint32_t label : {unit::kFrameWidth, unit::kFrameHeight, unit::kNearDistance, unit::kFarDistance,
                         unit::kMinDistance, unit::kMaxDistance})
    RequireNumberText(window->Caption(label));
  // With a ratio selected the picture captions were written in this run.
  if (selection != 3)
    for (uint32_t label : {unit::kPictureWidth, unit::kPictureHeight}) RequireNumberText(window->Caption(label));
  if (ValueHeapLiveBlocks() != heap) std::abort();
  return 0;
}
