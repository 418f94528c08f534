// The hyperlink: its colours for normal, hover and visited, the mouse
// capture while hovering, the pointer leaving it for another program's
// window, and the opening of its address by the shell or by the registered
// web-page handler, within the command line's bounds.
#include <doctest/doctest.h>

#include <string>
#include <vector>

#include "form_runtime/win32/gbk_text_win32.h"
#include "form_units/hyper_linker.h"
#include "form_units/hyper_linker_win32.h"
#include "tests/support/definition_edits.h"
#include "tests/support/gbk.h"
#include "tests/support/main_window_table.h"
#include "tests/windows/driver/program_driver.h"
#include "tests/windows/runtime/win32_main_window.h"

namespace {
constexpr UnitId kLink = ExpectedUnitId("超级链接框1");
const COLORREF kNormal = RGB(0, 0, 255), kVisited = RGB(128, 0, 0), kHover = RGB(51, 153, 255);

std::string ExecutableFolder() {
  wchar_t path[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring p = path;
  return driver::Utf8(p.substr(0, p.find_last_of(L'\\')));
}

std::string Recorder() { return ExecutableFolder() + "\\command_recorder.exe"; }
std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

// HKEY_CLASSES_ROOT for this process only: a fresh key stands in for it, so
// the shell and the fallback see nothing but what a test registers.
class TestClasses {
 public:
  TestClasses() {
    name_ = "Software\\CalcTestClasses\\" + std::to_string(GetCurrentProcessId());
    RegDeleteTreeA(HKEY_CURRENT_USER, name_.c_str());
    RegCreateKeyExA(HKEY_CURRENT_USER, name_.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &root_, nullptr);
    RegOverridePredefKey(HKEY_CLASSES_ROOT, root_);
  }
  ~TestClasses() {
    RegOverridePredefKey(HKEY_CLASSES_ROOT, nullptr);
    RegCloseKey(root_);
    RegDeleteTreeA(HKEY_CURRENT_USER, name_.c_str());
  }
  // The key's default value as text, stored with or without its terminator.
  void Set(const std::string& subkey, const std::string& value, bool terminated = true) {
    HKEY k;
    RegCreateKeyExA(root_, subkey.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &k, nullptr);
    RegSetValueExA(k, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                   DWORD(value.size() + (terminated ? 1 : 0)));
    RegCloseKey(k);
  }
  void Handler(const std::string& command) {
    Set(".htm", "CalcTestPage");
    Set("CalcTestPage\\shell\\open\\command", command);
  }

 private:
  std::string name_;
  HKEY root_ = nullptr;
};

// Where the recorder writes; cleared for each case.
class RecordedLine {
 public:
  RecordedLine() {
    char temp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, temp);
    path_ = std::string(temp) + "calc_recorded_" + std::to_string(GetCurrentProcessId()) + ".txt";
    DeleteFileA(path_.c_str());
    SetEnvironmentVariableA("CALC_RECORDED_COMMAND_LINE", path_.c_str());
  }
  ~RecordedLine() { DeleteFileA(path_.c_str()); }
  // The recorded line, waiting up to `ms` for the started program; empty when none came.
  std::string Wait(DWORD ms = 10000) {
    DWORD until = GetTickCount() + ms;
    do {
      HANDLE f = CreateFileA(path_.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
      if (f != INVALID_HANDLE_VALUE) {
        char buffer[4096];
        DWORD got = 0;
        ReadFile(f, buffer, sizeof buffer, &got, nullptr);
        CloseHandle(f);
        return std::string(buffer, got);
      }
      Sleep(20);
    } while (int32_t(GetTickCount() - until) < 0);
    return {};
  }

 private:
  std::string path_;
};

// Puts the pointer on the screen where the mouse would, and lets the window
// handle whatever the system delivered for it.
void PointerTo(Win32MainWindow& w, POINT screen) {
  SetCursorPos(screen.x, screen.y);
  w.Pump(50);
}

// The pointer at (x, y) of the link's client area.
void Hover(Win32MainWindow& w, int x, int y) {
  POINT p{x, y};
  ClientToScreen(w.Of(kLink), &p);
  PointerTo(w, p);
}

int CountIn(HWND top, HWND unit, COLORREF colour) {
  return CaptureClient(top).Count(driver::RectIn(unit, top), colour);
}

// The colour the link's text shows now: the only one of the three present.
std::string ShownColour(Win32MainWindow& w) {
  HWND link = w.Of(kLink);
  std::string shown;
  for (COLORREF c : {kNormal, kVisited, kHover}) {
    if (CountIn(w.Top(), link, c) > 0) shown += (shown.empty() ? "" : "+") + ColourText(c);
  }
  return shown.empty() ? "none" : shown;
}
}  // namespace

TEST_CASE("the text turns the hover colour under the pointer, holding the capture, and back when it leaves") {
  Win32MainWindow w;
  w.Activate();
  HWND link = w.Of(kLink);
  CHECK(ShownColour(w) == ColourText(kNormal));
  Hover(w, 20, 10);
  CHECK(GetCapture() == link);
  CHECK(ShownColour(w) == ColourText(kHover));
  Hover(w, 30, 12);  // still inside: nothing changes
  CHECK(GetCapture() == link);
  ReleaseCapture();  // lost to someone else; the next movement inside takes it again
  CHECK(ShownColour(w) == ColourText(kHover));
  Hover(w, 31, 12);
  CHECK(GetCapture() == link);
  Hover(w, -5, 30);  // outside: the capture goes
  CHECK(GetCapture() != link);
  CHECK(ShownColour(w) == ColourText(kNormal));
}

TEST_CASE("the pointer leaving the link straight for the desktop or another program's window takes the hover away") {
  // With no button down, Windows hands the movements over another thread's
  // window to that window, whoever holds the capture, so only the leave
  // notice tells the link. Wine still gives them to the capture while the
  // capturing thread is in the foreground: under Wine the rows with the other
  // program active are the ones that fail without the notice.
  Win32MainWindow w;
  driver::Program other;
  REQUIRE_MESSAGE(other.Start(STAND_IN_PROGRAM), other.Error());
  HWND other_top = other.WaitForWindow(L"Stand-in");
  REQUIRE_MESSAGE(other_top, other.Error());
  HWND link = w.Of(kLink);
  RECT top, on;
  GetWindowRect(w.Top(), &top);
  GetWindowRect(link, &on);
  // The other program's window right beside the calculator, level with the link.
  SetWindowPos(other_top, HWND_TOP, top.right, on.top - 50, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
  const POINT on_other{top.right + 4, on.top + 12};                  // just past the right edge
  const POINT on_desktop{(on.left + on.right) / 2, top.bottom + 8};  // just below the window
  REQUIRE(WindowFromPoint(on_other) == other_top);
  REQUIRE(GetAncestor(WindowFromPoint(on_desktop), GA_ROOT) != w.Top());
  REQUIRE(GetAncestor(WindowFromPoint(on_desktop), GA_ROOT) != other_top);

  struct Row {
    const char* name;
    bool calculator_active;
    POINT lands;
  };
  const Row rows[] = {
      {"calculator active, onto the desktop", true, on_desktop},
      {"calculator active, onto the other program", true, on_other},
      {"other program active, onto the desktop", false, on_desktop},
      {"other program active, onto the other program", false, on_other},
  };
  for (const Row& r : rows) {
    INFO(std::string(r.name));
    if (r.calculator_active) {
      // The other program's own start may still be taking the foreground.
      for (DWORD start = GetTickCount(); GetTickCount() - start < 5000 && GetForegroundWindow() != w.Top();)
        w.Activate();
    } else {
      REQUIRE_MESSAGE(other.Activate(other_top), other.Error());
    }
    REQUIRE(GetForegroundWindow() == (r.calculator_active ? w.Top() : other_top));
    Hover(w, 20, 10);
    REQUIRE(ShownColour(w) == ColourText(kHover));
    PointerTo(w, r.lands);
    // Wine looks for the leave on a timer of the hover time (400 ms).
    for (DWORD start = GetTickCount(); GetTickCount() - start < 2000 && ShownColour(w) != ColourText(kNormal);)
      w.Pump(50);
    CHECK(ShownColour(w) == ColourText(kNormal));
    CHECK(GetCapture() != link);
  }
}

TEST_CASE("a press that opens the address leaves the visited colour; a failed one the normal colour") {
  RecordedLine recorded;
  TestClasses classes;
  Win32MainWindow w;
  w.Activate();
  HWND link = w.Of(kLink);
  classes.Handler(Quoted(Recorder()) + " \"%1\"");
  Hover(w, 20, 10);
  SendMessageW(link, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 10));
  CHECK_FALSE(recorded.Wait().empty());
  // The hover colour has precedence while the pointer stays.
  CHECK(ShownColour(w) == ColourText(kHover));
  Hover(w, 200, 10);
  CHECK(ShownColour(w) == ColourText(kVisited));

  // Now the handler is gone: the next press fails and takes the visited state back.
  classes.Set(".htm", "NoSuchPage");
  Hover(w, 20, 10);
  SendMessageW(link, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 10));
  Hover(w, 200, 10);
  CHECK(ShownColour(w) == ColourText(kNormal));
}

TEST_CASE("the fallback starts the web-page handler with the program path, two spaces and the address") {
  const std::string address = "https://support.example.com/";
  const std::string recorder = Quoted(Recorder());
  struct Row {
    const char* name;
    std::string command;
    std::string line;  // what the handler is started with
  };
  const Row rows[] = {
      {"\"%1\" quoted", recorder + " \"%1\"", recorder + "  " + address},
      {"bare %1", recorder + " %1", recorder + "  " + address},
      {"\"%1\" wins over an earlier bare one", recorder + " -x%1 \"%1\"", recorder + " -x%1  " + address},
      {"no placeholder", recorder + " -open", recorder + " -open " + address},
      {"placeholder right after the program", recorder + "\"%1\"", recorder + " " + address},
  };
  for (const Row& r : rows) {
    INFO(r.name);
    RecordedLine recorded;
    TestClasses classes;
    classes.Handler(r.command);
    CHECK(OpenLinkTarget(address));
    CHECK(recorded.Wait() == r.line);
  }
}

TEST_CASE("the command line's bounds: the longest that fits starts, one byte more is refused") {
  // A handler command of 259 characters, the most a 260-byte value holds.
  std::string program = Quoted(Recorder());
  std::string handler = program + std::string(259 - program.size() - 5, ' ') + " \"%1\"";
  REQUIRE(handler.size() == 259);
  size_t kept = handler.size() - 4;  // the command is cut before "%1"
  size_t longest = kFallbackCommandLineBytes - kept - 2;  // one space, the terminator
  const std::string start = "https://support.example.com/?";
  struct Row {
    size_t target_length;
    bool opens;
  };
  for (Row r : {Row{longest, true}, Row{longest + 1, false}}) {
    INFO("target of " << r.target_length << " bytes");
    RecordedLine recorded;
    TestClasses classes;
    classes.Handler(handler);
    std::string target = start + std::string(r.target_length - start.size(), 'a');
    CHECK(OpenLinkTarget(target) == r.opens);
    std::string line = recorded.Wait(r.opens ? 10000 : 1500);
    if (r.opens) {
      CHECK(line.size() == kept + 1 + target.size());
      CHECK(line == handler.substr(0, kept) + " " + target);
    } else {
      CHECK(line.empty());
    }
  }
}

TEST_CASE("the address reaches WinExec's code page without a quote or a space it did not hold") {
  // On a Western page best fit would make U+FF02 a '"' and U+3000 a ' '.
  struct Row {
    const wchar_t* address;
    unsigned code_page;
    std::string ansi;
  };
  const Row rows[] = {
      {L"http://a.example/\uFF02x\uFF02", 1252, "http://a.example/?x?"},
      {L"http://a.example/\u3000x", 1252, "http://a.example/?x"},
      {L"http://a.example/caf\u00E9", 1252, "http://a.example/caf\xE9"},
      {L"http://a.example/\uFF02", 936, "http://a.example/\xA3\xA2"},  // held exactly: ＂
      {L"http://a.example/\u3000", 65001, "http://a.example/\xE3\x80\x80"},
  };
  for (const Row& r : rows) {
    INFO("code page " << r.code_page << ": " << r.ansi);
    CHECK(AnsiFromWide(r.address, r.code_page) == r.ansi);
  }
}

TEST_CASE("every failure of the fallback ends the same way: not opened, nothing started") {
  const std::string address = "https://support.example.com/";
  const std::string recorder = Quoted(Recorder());
  struct Row {
    const char* name;
    void (*registry)(TestClasses&, const std::string& recorder);
    std::string target;
  };
  const Row rows[] = {
      {"no .htm key", [](TestClasses&, const std::string&) {}, address},
      {"a class without a command", [](TestClasses& c, const std::string&) { c.Set(".htm", "CalcTestPage"); }, address},
      {"a command too long for its 260 bytes",
       [](TestClasses& c, const std::string& r) { c.Handler(r + std::string(300, ' ') + " \"%1\""); }, address},
      {"a command that fills 260 bytes without a terminator",
       [](TestClasses& c, const std::string& r) {
         c.Set(".htm", "CalcTestPage");
         c.Set("CalcTestPage\\shell\\open\\command", r + std::string(260 - r.size(), ' '), false);
       },
       address},
      {"a class name too long for its 260 bytes",
       [](TestClasses& c, const std::string&) { c.Set(".htm", std::string(270, 'C')); }, address},
      {"a program that does not exist",
       [](TestClasses& c, const std::string&) { c.Handler("\"C:\\no\\such\\program.exe\" \"%1\""); }, address},
      {"an empty address", [](TestClasses& c, const std::string& r) { c.Handler(r + " \"%1\""); }, ""},
  };
  for (const Row& r : rows) {
    INFO(r.name);
    RecordedLine recorded;
    TestClasses classes;
    r.registry(classes, recorder);
    CHECK_FALSE(OpenLinkTarget(r.target));
    CHECK(recorded.Wait(1500).empty());
  }
}

TEST_CASE("the link opens its own address: the one its settings store") {
  const std::string address = "https://example.org/calc?q=1";
  RecordedLine recorded;
  TestClasses classes;
  Win32MainWindow w(EditedMainWindowBlock([&](WindowDefinition& d) {
                      // 超级链接框1 with another web address.
                      RecordOf(d, kLink).settings =
                          SettingsBlock(HyperLinkerSettings{.caption = Gbk("技术支持：") + address, .web_address = address});
                    }),
                    nullptr);
  classes.Handler(Quoted(Recorder()) + " \"%1\"");
  SendMessageW(w.Of(kLink), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 10));
  CHECK(recorded.Wait() == Quoted(Recorder()) + "  " + address);
}
