#include "tests/support/calculator_window.h"

void CalculatorWindow::TypeCharacters(uint32_t box, const std::string& gbk) {
  MemoryControl& c = Control(box);
  for (size_t i = 0; i < gbk.size(); ++i) {
    // A double-byte character is one keystroke.
    size_t n = (uint8_t(gbk[i]) >= 0x80 && i + 1 < gbk.size()) ? 2 : 1;
    c.UserEdits(c.text + gbk.substr(i, n));
    i += n - 1;
  }
}

void CalculatorWindow::ChooseRatio(int index) {
  if (index < 0) {
    Control(kRatio).selection = -1;
    Control(kRatio).text = "16";
  } else {
    Control(kRatio).UserChooses(index);
  }
}
