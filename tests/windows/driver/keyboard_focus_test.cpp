// The window's keyboard handling and focus, from a second process: the Tab
// sequence both ways, Enter, Esc from an edit box and from an open list, and
// the focus coming back to its unit after another window was active.
//
// Keys are posted to the window that has the focus, as the keyboard sends
// them, so they pass the program's loop and its pre-translation; Shift is
// held in the program's keyboard state while Shift+Tab is posted.
#include <doctest/doctest.h>

#include "tests/windows/driver/calculator_window.h"

namespace {

void StartActive(Calculator& calculator) {
  REQUIRE_MESSAGE(calculator.Start(TAVELIN_PROGRAM), calculator.Error());
  // Tests run side by side; take the foreground back in case another
  // window took it while this one opened.
  REQUIRE_MESSAGE(calculator.Program().Activate(calculator.Window()), calculator.Program().Error());
}

void PressInFocus(Calculator& calculator, UINT key, bool shift = false) {
  HWND focus = calculator.Program().Focus();
  REQUIRE(focus);
  REQUIRE_MESSAGE(calculator.Program().PressKey(focus, key, shift), calculator.Program().Error());
}

std::string AllTexts(const Calculator& calculator) {
  std::string texts;
  for (const FoundUnit& unit : calculator.Units()) texts += calculator.Text(unit.expected->name) + "|";
  return texts;
}

}  // namespace

TEST_CASE("the window opens with the focus in 对角线尺寸, its caret at the start") {
  Calculator calculator;
  StartActive(calculator);
  CHECK(calculator.FocusedUnit() == "对角线尺寸");
  DWORD start = 1, end = 1;
  SendMessageTimeoutW(calculator.Unit("对角线尺寸"), EM_GETSEL, WPARAM(&start), LPARAM(&end), SMTO_NORMAL, 5000,
                      nullptr);
  CHECK(start == 0);
  CHECK(end == 0);
}

TEST_CASE("Tab and Shift+Tab go round the five input units") {
  struct Row {
    bool shift;
    const char* from;
    const char* to;
  };
  const Row rows[] = {
      {false, "对角线尺寸", "最小投射比"}, {false, "最小投射比", "最大投射比"}, {false, "最大投射比", "组合框1"},
      {false, "组合框1", "边框组合"},      {false, "边框组合", "对角线尺寸"},   {true, "对角线尺寸", "边框组合"},
      {true, "边框组合", "组合框1"},       {true, "组合框1", "最大投射比"},     {true, "最大投射比", "最小投射比"},
      {true, "最小投射比", "对角线尺寸"},
  };
  Calculator calculator;
  StartActive(calculator);
  for (const Row& row : rows) {
    CAPTURE(std::string(row.shift ? "Shift+Tab" : "Tab"));
    CAPTURE(std::string(row.from));
    REQUIRE(calculator.FocusedUnit() == std::string(row.from));
    PressInFocus(calculator, VK_TAB, row.shift);
    CHECK(calculator.FocusedUnit() == std::string(row.to));
  }
}

TEST_CASE("Enter changes nothing and moves no focus") {
  Calculator calculator;
  StartActive(calculator);
  REQUIRE(calculator.Type("对角线尺寸", L"100"));
  REQUIRE(calculator.Type("最小投射比", L"1.2"));
  const std::string before = AllTexts(calculator);
  REQUIRE(calculator.Text("观影距离小") == "2.32");
  for (const char* unit : {"对角线尺寸", "最小投射比", "最大投射比", "组合框1", "边框组合"}) {
    CAPTURE(std::string(unit));
    REQUIRE(calculator.FocusedUnit() == std::string(unit));
    PressInFocus(calculator, VK_RETURN);
    CHECK(calculator.FocusedUnit() == std::string(unit));
    CHECK(AllTexts(calculator) == before);
    PressInFocus(calculator, VK_TAB);  // on to the next
  }
}

TEST_CASE("Esc closes the window and ends the program with exit code 0") {
  struct Row {
    const char* unit;  // reached with Tab from 对角线尺寸
    int tabs;
    bool list_open;    // the combo box's list dropped down first
  };
  const Row rows[] = {
      {"对角线尺寸", 0, false},
      {"最小投射比", 1, false},
      {"组合框1", 3, true},
      {"边框组合", 4, true},
  };
  for (const Row& row : rows) {
    CAPTURE(std::string(row.unit));
    CAPTURE(row.list_open);
    Calculator calculator;
    StartActive(calculator);
    for (int i = 0; i < row.tabs; ++i) PressInFocus(calculator, VK_TAB);
    REQUIRE(calculator.FocusedUnit() == row.unit);
    if (row.list_open) {
      PressInFocus(calculator, VK_F4);
      DWORD_PTR dropped = 0;
      SendMessageTimeoutW(calculator.Unit(row.unit), CB_GETDROPPEDSTATE, 0, 0, SMTO_NORMAL, 5000, &dropped);
      REQUIRE(dropped);
    }
    HWND focus = calculator.Program().Focus();
    REQUIRE(focus);
    calculator.Program().PressKey(focus, VK_ESCAPE);  // the program ends while the key is handled
    uint32_t exit_code = 1;
    REQUIRE_MESSAGE(calculator.Program().WaitForExit(exit_code), calculator.Program().Error());
    CHECK(exit_code == 0);
  }
}

namespace {

void PumpOwnMessages() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
}

}  // namespace

TEST_CASE("the focus returns to 最大投射比 after another window was active") {
  Calculator calculator;
  StartActive(calculator);
  PressInFocus(calculator, VK_TAB);
  PressInFocus(calculator, VK_TAB);
  REQUIRE(calculator.FocusedUnit() == "最大投射比");

  HWND other = driver::OpenOtherWindow();
  REQUIRE(other);
  SetForegroundWindow(other);
  PumpOwnMessages();
  REQUIRE(calculator.Program().Settle());
  CHECK(GetForegroundWindow() == other);
  CHECK(calculator.FocusedUnit() == "");  // the program's thread lost the focus

  REQUIRE_MESSAGE(calculator.Program().Activate(calculator.Window()), calculator.Program().Error());
  PumpOwnMessages();
  CHECK(calculator.FocusedUnit() == "最大投射比");
  DestroyWindow(other);
}
