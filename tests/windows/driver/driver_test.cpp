// The driver against a stand-in program whose behaviour is known: every
// means of driving that the black-box tests rely on, checked once here.
#include <doctest/doctest.h>

#include "tests/windows/driver/program_driver.h"

using driver::Program;

namespace {

// Both steps are REQUIREs, so a test that gets a window back can use it without checking for null.
HWND StartStandIn(Program& program, const std::wstring& arguments = L"") {
  REQUIRE_MESSAGE(program.Start(STAND_IN_PROGRAM, arguments), program.Error());
  HWND window = program.WaitForWindow(L"Stand-in");
  REQUIRE_MESSAGE(window, program.Error());
  return window;
}

HWND ChildWithClass(HWND window, const wchar_t* class_name) {
  for (HWND child : driver::Descendants(window)) {
    // The parent check skips nested windows: a combo box's inner field is an edit control too, and
    // must not be taken for the window's own edit box.
    if (driver::ClassOf(child) == class_name && GetParent(child) == window) return child;
  }
  return nullptr;
}

}  // namespace

TEST_CASE("typed characters and a paste reach the edit box one change each") {
  Program program;
  HWND window = StartStandIn(program);
  HWND edit = ChildWithClass(window, L"Edit");
  HWND label = ChildWithClass(window, L"Static");
  REQUIRE(edit);
  REQUIRE(label);

  struct Step {
    const char* name;
    std::wstring typed;  // typed one character at a time; empty: the paste below
    std::wstring pasted;
    const char* label;   // the change count and the text after the step
  };
  // The rows build on each other and must run in this order: the label's count goes from 1 to 5
  // across them. The paste replaces "12" with three characters yet adds only one change, and
  // selecting the text first adds none.
  const Step steps[] = {
      {"first character", L"1", L"", "1:1"},
      {"second character", L"2", L"", "2:12"},
      {"a letter", L"a", L"", "3:12a"},
      {"backspace", L"\b", L"", "4:12"},
      {"paste of three full-width digits over everything", L"", L"\xFF13\xFF14\xFF15", "5:３４５"},
  };
  for (const Step& step : steps) {
    CAPTURE(std::string(step.name));
    if (!step.pasted.empty()) {
      REQUIRE(program.SelectAll(edit));
      REQUIRE_MESSAGE(program.Paste(edit, step.pasted), program.Error());
    } else {
      REQUIRE_MESSAGE(program.Type(edit, step.typed), program.Error());
    }
    CHECK(driver::TextOf(label) == step.label);
  }
}

TEST_CASE("a combo box's items, selection and a chosen item") {
  Program program;
  HWND window = StartStandIn(program);
  HWND combo = ChildWithClass(window, L"ComboBox");
  REQUIRE(combo);
  HWND field = driver::ComboField(combo);
  REQUIRE(field);
  CHECK(driver::ComboItems(combo) == std::vector<std::string>{"16：9", "2.35：1", "4：3"});
  CHECK(driver::ComboSelection(combo) == 0);
  CHECK(driver::TextOf(field) == "16：9");

  struct Row {
    int index;
    const char* field;
  };
  // Item 0 is selected at the start, so the order 2, 1, 0 makes every row a real change of
  // selection; beginning with 0 would prove nothing.
  for (const Row& row : {Row{2, "4：3"}, Row{1, "2.35：1"}, Row{0, "16：9"}}) {
    CAPTURE(row.index);
    REQUIRE(driver::ChooseItem(program, combo, row.index));
    CHECK(driver::ComboSelection(combo) == row.index);
    CHECK(driver::TextOf(field) == std::string(row.field));
  }
}

TEST_CASE("Tab and Shift+Tab through the program's own loop, with Shift in its keyboard state") {
  Program program;
  HWND window = StartStandIn(program);
  HWND edit = ChildWithClass(window, L"Edit");
  HWND combo = ChildWithClass(window, L"ComboBox");
  HWND label = ChildWithClass(window, L"Static");
  // The first Tab needs a known starting point, so the window is activated and the focus confirmed
  // to be in the edit box.
  REQUIRE_MESSAGE(program.Activate(window), program.Error());
  REQUIRE(program.Focus() == edit);

  struct Row {
    bool shift;
    HWND focus_after;  // the edit box or the combo box (its field has the focus)
    const char* label;
  };
  // Each row starts where the last one ended: edit box to combo box, round to the edit box, then
  // the same two moves backward. With only two stops both directions land on the same window, so
  // the label is what tells Tab from Shift+Tab.
  const Row rows[] = {{false, combo, "forward"}, {false, edit, "forward"}, {true, combo, "backward"},
                      {true, edit, "backward"}};
  for (const Row& row : rows) {
    CAPTURE(std::string(row.label));
    REQUIRE_MESSAGE(program.PressKey(program.Focus(), VK_TAB, row.shift), program.Error());
    HWND focus = program.Focus();
    // The extra parentheses are needed because doctest cannot split an expression containing ||
    // into its two sides.
    CHECK((focus == row.focus_after || GetParent(focus) == row.focus_after));
    CHECK(driver::TextOf(label) == std::string(row.label));
  }
  // Shift was let go again: a plain Tab goes forward.
  REQUIRE(program.PressKey(program.Focus(), VK_TAB));
  CHECK(driver::TextOf(label) == "forward");
}

TEST_CASE("the client area's pixels come from the screen") {
  Program program;
  HWND window = StartStandIn(program);
  driver::Image image;
  REQUIRE_MESSAGE(program.CaptureClient(window, image), program.Error());
  // The window background is a system colour that differs between machines, so it is asked for at
  // run time and not written as a number.
  const uint32_t violet = 0x9000FF, face = driver::Rgb(GetSysColor(COLOR_BTNFACE));
  struct Row {
    const char* where;
    int x, y;
    uint32_t rgb;
  };
  // The patch covers x 10 to 49 and y 70 to 89. Testing its corner pixels and the ones just
  // outside, x 9 and y 90, would catch a capture shifted by a single pixel in those directions.
  const Row rows[] = {
      {"patch, top-left pixel", 10, 70, violet},   {"patch, bottom-right pixel", 49, 89, violet},
      {"left of the patch", 9, 80, face},          {"below the patch", 30, 90, face},
      {"the client area's far corner", 399 - 8, 150, face},
  };
  for (const Row& row : rows) {
    CAPTURE(std::string(row.where));
    // Comparing as text makes a failure print readable colours.
    CHECK(driver::ColourText(image.At(row.x, row.y)) == driver::ColourText(row.rgb));
  }
}

TEST_CASE("exit codes keep all 32 bits") {
  struct Row {
    const wchar_t* argument;
    uint32_t exit_code;
  };
  // -1 comes back as 0xFFFFFFFF, which shows that the code is not cut to its low 8 or 16 bits.
  // Each row starts its own program, since reading an exit code uses one up.
  for (const Row& row : {Row{L"0", 0}, Row{L"7", 7}, Row{L"-1", 0xFFFFFFFFu}}) {
    CAPTURE(driver::Utf8(row.argument));
    Program program;
    HWND window = StartStandIn(program, row.argument);
    HWND edit = ChildWithClass(window, L"Edit");
    // Escape is posted, so it passes through the program's own message loop, and the test does not
    // wait on a window that is about to vanish.
    PostMessageW(edit, WM_KEYDOWN, VK_ESCAPE, 1);
    uint32_t code = 0;
    REQUIRE_MESSAGE(program.WaitForExit(code), program.Error());
    CHECK(code == row.exit_code);
  }
}

TEST_CASE("an error box is found, read and dismissed") {
  Program program;
  // Started directly because this run is expected to show a message box instead of the main window
  // that StartStandIn waits for. The inner quotes keep the text, with its spaces and line breaks,
  // together as one argument.
  REQUIRE(program.Start(STAND_IN_PROGRAM, L"--message-box \"first line\r\n\r\nthird line\""));
  // #32770 is the system's window class for dialogs, message boxes included.
  HWND box = program.WaitForWindowOfClass(L"#32770");
  REQUIRE_MESSAGE(box, program.Error());
  CHECK(driver::TextOf(box) == "错误");
  // The message text sits in the box's static control with the id 0xFFFF; the blank line in the
  // middle must survive the trip.
  CHECK(driver::TextOf(GetDlgItem(box, 0xFFFF)) == "first line\r\n\r\nthird line");
  // A sent WM_COMMAND would wait for the box's own loop to end: post it.
  PostMessageW(box, WM_COMMAND, IDOK, 0);
  uint32_t code = 0;
  REQUIRE_MESSAGE(program.WaitForExit(code), program.Error());
  // The program ends with -1 once the box is dismissed, seen here as an unsigned number.
  CHECK(code == 0xFFFFFFFFu);
}

TEST_CASE("a window's big and small icons are read from outside") {
  Program program;
  HWND window = StartStandIn(program);
  HICON big = driver::WindowIcon(window, ICON_BIG), small = driver::WindowIcon(window, ICON_SMALL);
  CHECK(big != nullptr);
  CHECK(small != nullptr);
  CHECK(big != small);  // two different icons, each answered for its own kind
}
