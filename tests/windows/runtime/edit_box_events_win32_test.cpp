// From a keystroke in a real edit control to the routine bound to the box,
// and the road of a calculation through the real window.
#include <doctest/doctest.h>

#include <string>
#include <vector>

#include "calculator/main_window_ids.h"
#include "form_runtime/win32/gbk_text_win32.h"
#include "tests/support/calculator_window.h"
#include "tests/support/gbk.h"
#include "tests/support/main_window_table.h"
#include "tests/support/test_code_map.h"
#include "tests/windows/runtime/win32_main_window.h"

namespace {
// Each routine adds its name and the box's content as read at that moment, in GBK, so the list
// shows both the order of the runs and whether the change had already been made.
std::vector<std::string> runs;
// The routines are plain functions without arguments and reach the window through this pointer.
// Each test that uses them must set it after building its window and before changing a text.
Win32MainWindow* current = nullptr;
void MinRoutine() { runs.push_back("min " + current->ReadText(unit::kMinThrowRatio, property::kEditBoxContent)); }
void MaxRoutine() { runs.push_back("max " + current->ReadText(unit::kMaxThrowRatio, property::kEditBoxContent)); }
void DiagonalRoutine() { runs.push_back("diagonal " + current->ReadText(unit::kDiagonal, property::kEditBoxContent)); }
const TestCodeMap kMap(MinRoutine, MaxRoutine, DiagonalRoutine);

std::string Joined(const std::vector<std::string>& v) {
  std::string s;
  for (const std::string& r : v) s += "[" + Utf8FromGbk(r) + "] ";
  return s;
}

// Replaces the system clipboard's content, then pastes. WM_PASTE is sent, not posted, so the edit
// control has handled it on return.
void Paste(HWND edit, const wchar_t* text) {
  REQUIRE(OpenClipboard(edit));
  EmptyClipboard();
  size_t bytes = (wcslen(text) + 1) * sizeof(wchar_t);
  // The clipboard takes only movable memory, and the size includes the terminator: 8 bytes for
  // "2.5".
  HGLOBAL g = GlobalAlloc(GMEM_MOVEABLE, bytes);
  memcpy(GlobalLock(g), text, bytes);
  GlobalUnlock(g);
  // From here the system owns the block, so it must not be freed.
  SetClipboardData(CF_UNICODETEXT, g);
  // Closed before the paste, since the edit control opens the clipboard itself.
  CloseClipboard();
  SendMessageW(edit, WM_PASTE, 0, 0);
}
}  // namespace

TEST_CASE("three characters typed run the routine three times, a paste once, each after its change") {
  runs.clear();
  Win32MainWindow w(kMap.Map());
  current = &w;
  w.Activate();
  HWND diagonal = w.Of(unit::kDiagonal);
  for (wchar_t c : {L'1', L'0', L'0'}) PostMessageW(diagonal, WM_CHAR, c, 1);
  // The posted characters must be handled first: the sent paste would otherwise overtake them and
  // "2.5" would come before "100".
  w.Pump();
  Paste(diagonal, L"2.5");
  PostMessageW(w.Of(unit::kMinThrowRatio), WM_CHAR, L'a', 1);  // any character, not only digits
  PostMessageW(w.Of(unit::kMaxThrowRatio), WM_CHAR, 0x4E2D, 1);  // 中
  w.Pump();
  // Backspace arrives as a character too and takes the "5" off "1002.5".
  SendMessageW(diagonal, WM_CHAR, VK_BACK, 1);
  INFO(Joined(runs));
  CHECK(runs == std::vector<std::string>{"diagonal 1", "diagonal 10", "diagonal 100", "diagonal 1002.5", "min a",
                                         "max " + Gbk("中"), "diagonal 1002."});
}

TEST_CASE("the runtime's own write of a box's text runs its routine exactly once") {
  runs.clear();
  Win32MainWindow w(kMap.Map());
  current = &w;
  w.WriteText(unit::kMinThrowRatio, property::kEditBoxContent, "1.5");
  // Comparing the whole list also catches a second run set off by the control's own change notice.
  CHECK(runs == std::vector<std::string>{"min 1.5"});
}

TEST_CASE("typing 100 with 16：9 shows what the routines compute, the same as over in-memory controls") {
  std::vector<std::pair<uint32_t, std::string>> expected;
  {
    // The in-memory window supplies the expected captions, so no computed figure is written into
    // the test.
    CalculatorWindow memory;
    memory.TypeCharacters(unit::kDiagonal, "100");
    memory.TypeCharacters(unit::kMinThrowRatio, "1.2");
    memory.TypeCharacters(unit::kMaxThrowRatio, "1.5");
    for (uint32_t id : kExpectedResultLabels) expected.push_back({id, memory.Caption(id)});
  }
  Win32MainWindow w;
  w.Activate();
  for (auto [box, text] : {std::pair{unit::kDiagonal, L"100"}, std::pair{unit::kMinThrowRatio, L"1.2"},
                           std::pair{unit::kMaxThrowRatio, L"1.5"}})
    for (const wchar_t* c = text; *c; ++c) PostMessageW(w.Of(box), WM_CHAR, *c, 1);
  w.Pump();
  for (auto [id, text] : expected) {
    INFO(std::to_string(id));
    // Without this, two empty captions would agree although nothing had been computed.
    CHECK_FALSE(text.empty());
    CHECK(w.ReadText(id, property::kLabelCaption) == text);
    wchar_t shown[64] = {};
    // Asks the control itself, in case its text differs from the caption the runtime reports.
    GetWindowTextW(w.Of(id), shown, 64);
    CHECK(GbkFromWide(shown) == text);
  }
}
