/*
 * Plays the user's typing and choosing on the in-memory controls, and prints recorded property
 * accesses for failing checks. Typed characters go through UserEdits one by one, so an edit box's
 * unit is told of each keystroke.
 */
#include "tests/support/calculator_window.h"

#include <ios>

void CalculatorWindow::TypeCharacters(uint32_t box, const std::string& gbk) {
  MemoryControl& c = Control(box);
  for (size_t i = 0; i < gbk.size(); ++i) {
    // A double-byte character is one keystroke.
    size_t n = (uint8_t(gbk[i]) >= 0x80 && i + 1 < gbk.size()) ? 2 : 1;
    // c.text is read afresh for each keystroke: typing "12" into an empty box gives "1", then
    // "12".
    c.UserEdits(c.text + gbk.substr(i, n));
    i += n - 1;
  }
}

void CalculatorWindow::ChooseRatio(int index) {
  if (index < 0) {
    Control(unit::kAspectRatio).selection = -1;
    Control(unit::kAspectRatio).text = "16";
  } else {
    Control(unit::kAspectRatio).UserChooses(index);
  }
}

std::vector<PropertyAccess> CalculatorWindow::AccessesDuring(const std::function<void()>& action) {
  std::vector<PropertyAccess> run;
  // The recorder holds a pointer to the local run, so it is detached before the return.
  RecordPropertyAccesses(&run);
  action();
  RecordPropertyAccesses(nullptr);
  return run;
}

std::ostream& operator<<(std::ostream& out, const PropertyAccess& access) {
  return out << (access.kind == PropertyAccess::kRead ? "read " : "write ") << std::hex << std::showbase
             << access.unit << std::dec << std::noshowbase << '.' << access.index;
}

std::ostream& operator<<(std::ostream& out, const std::vector<PropertyAccess>& run) {
  out << '{';
  for (size_t i = 0; i < run.size(); ++i) out << (i ? ", " : "") << run[i];
  return out << '}';
}
