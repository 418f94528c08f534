// MainWindow loaded with the program's own routines and in-memory controls,
// with the user's actions as the routines' tests need them.
#pragma once
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "calculator/main_window_ids.h"
#include "form_runtime/property_access.h"
#include "tests/support/loaded_window.h"

class CalculatorWindow : public LoadedMainWindow {
 public:
  // The user edits a box: the text changes once and the box's routine runs.
  void TypeDiagonal(const std::string& gbk) { Control(unit::kDiagonal).UserEdits(gbk); }
  void TypeMinRatio(const std::string& gbk) { Control(unit::kMinThrowRatio).UserEdits(gbk); }
  void TypeMaxRatio(const std::string& gbk) { Control(unit::kMaxThrowRatio).UserEdits(gbk); }
  // Types `gbk` one character at a time onto what the box holds.
  void TypeCharacters(uint32_t box, const std::string& gbk);
  // -1 clears the selection the way typing into the field does.
  void ChooseRatio(int index);
  void SetBorderText(const std::string& gbk) { Control(unit::kBorder).text = gbk; }
  std::string Caption(uint32_t label) { return ReadText(label, property::kLabelCaption); }
  // The reads and writes that the user's `action` makes, in their order.
  std::vector<PropertyAccess> AccessesDuring(const std::function<void()>& action);
};

// "read 0x160100a6.19": what a failing comparison of runs prints.
std::ostream& operator<<(std::ostream& out, const PropertyAccess& access);
std::ostream& operator<<(std::ostream& out, const std::vector<PropertyAccess>& run);
