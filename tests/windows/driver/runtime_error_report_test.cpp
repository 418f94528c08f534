// Programs built like the calculator but with a broken window definition:
// each shows the runtime-error report in a message box of its own, with its
// exact text, and ends with exit code -1 once the box is dismissed. No main
// window appears.
#include <doctest/doctest.h>

#include "tests/windows/driver/calculator_window.h"

namespace {

// The error icon is the red one: no other message-box icon is red.
int RedPixels(const driver::Image& image, const RECT& area) {
  int red = 0;
  for (int y = area.top; y < area.bottom && y < image.height; ++y) {
    for (int x = area.left; x < area.right && x < image.width; ++x) {
      uint32_t p = image.At(x, y);
      if ((p >> 16 & 0xFF) > 180 && (p >> 8 & 0xFF) < 90 && (p & 0xFF) < 90) ++red;
    }
  }
  return red;
}

struct Search {
  DWORD process_id;
  HWND found;
};

// A main window of the program's own, shown or not.
HWND MainWindowOf(const driver::Program& program) {
  Search search{program.ProcessId(), nullptr};
  EnumWindows(
      [](HWND window, LPARAM param) -> BOOL {
        auto& s = *reinterpret_cast<Search*>(param);
        DWORD pid = 0;
        GetWindowThreadProcessId(window, &pid);
        if (pid == s.process_id && driver::Utf8(kMainCaption) == driver::TextOf(window)) s.found = window;
        return !s.found;
      },
      LPARAM(&search));
  return search.found;
}

}  // namespace

TEST_CASE("a broken window definition ends in the runtime-error report and exit code -1") {
  struct Row {
    const char* build;
    const char* program;
    const char* text;  // the box's text, line breaks CR LF
  };
  const Row rows[] = {
      {"the window definition cut short", CORRUPT_FORM_PROGRAM,
       "运行时出错!\r\n\r\n错误信息：载入窗口模板数据段出错!\r\n\r\n0, 0\r\n"},
      {"no definition of the start window", MISSING_WINDOW_PROGRAM,
       "运行时出错!\r\n\r\n错误信息：载入启动窗口失败\r\n\r\n1375797249, 0\r\n未找到所指定的窗口\r\n"},
  };
  for (const Row& row : rows) {
    CAPTURE(std::string(row.build));
    driver::Program program;
    REQUIRE_MESSAGE(program.Start(row.program), program.Error());
    HWND box = program.WaitForWindowOfClass(L"#32770");
    REQUIRE_MESSAGE(box, program.Error());

    CHECK(driver::TextOf(box) == "错误");
    CHECK(driver::TextOf(GetDlgItem(box, 0xFFFF)) == std::string(row.text));
    // One button, OK; an icon; and no main window beside the box.
    int buttons = 0;
    HWND icon = nullptr;
    for (HWND child : driver::Descendants(box)) {
      if (driver::ClassOf(child) == L"Button" && IsWindowVisible(child)) ++buttons;
      if (driver::ClassOf(child) == L"Static" && (GetWindowLongPtrW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON &&
          IsWindowVisible(child))
        icon = child;
    }
    CHECK(buttons == 1);
    CHECK(GetDlgItem(box, IDOK) != nullptr);
    CHECK(GetWindow(box, GW_OWNER) == nullptr);
    CHECK(!MainWindowOf(program));
    REQUIRE(icon);
    driver::Image image;
    REQUIRE_MESSAGE(program.CaptureClient(box, image), program.Error());
    // Kept beside the test, to look at when the row fails.
    driver::SaveBmp(image, "runtime_error_report_test.bmp");
    CHECK(RedPixels(image, driver::RectIn(icon, box)) > 20);

    // A sent WM_COMMAND would wait on the box's own loop: post it.
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    uint32_t exit_code = 0;
    REQUIRE_MESSAGE(program.WaitForExit(exit_code), program.Error());
    CHECK(exit_code == 0xFFFFFFFFu);
  }
}
