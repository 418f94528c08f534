// A megabyte pasted into each of the three edit boxes, from the clipboard,
// the way a person pastes: the results are those of the same texts in the
// program's routines over in-memory units, the box holds the whole paste,
// the window answers while it takes the paste in, and it closes on request.
//
// Each paste holds 1,048,576 characters and more. Where the megabyte lies
// differs by row: blanks before the number, text after a number of 16,000
// digits, short runs of digits and letters after it.
//
// No run of digits in them is long. Wine's edit control works out the
// writing direction of its whole line at every change and paint, and its
// rule for a digit looks back over every digit before it up to a letter:
// time with the square of the longest run of digits (a line of 100,000
// digits costs 5.4 s per change or paint, one of 1,048,576 digits 700 s),
// linear otherwise (1,048,576 letters in 0.13 s). bench/paste_bench.cpp
// measures that against a bare edit box.
//
// How long each paste took is printed, not judged: a wait counts as a hang
// only after kPatience.
#include <doctest/doctest.h>
#include <windows.h>

#include <atomic>
#include <cstdio>
#include <string>
#include <thread>

#include "calculator/main_window_ids.h"
#include "tests/support/calculator_window.h"
#include "tests/support/gbk.h"
#include "tests/support/main_window_table.h"
#include "tests/windows/driver/calculator_window.h"

namespace {

using Model = CalculatorWindow;

constexpr size_t kMegabyte = 1048576;
constexpr DWORD kPatience = 120000;  // ms

// `unit` repeated until the text holds at least kMegabyte characters.
std::wstring Repeated(const std::wstring& unit) {
  std::wstring text;
  text.reserve(kMegabyte + unit.size());
  while (text.size() < kMegabyte) text += unit;
  return text;
}

// Blanks, one in sixteen of them the ideographic space, which ToNumber
// reads as a space; then "１２.５寸".
std::wstring BlanksThenDiagonal() {
  return Repeated(std::wstring(15, L' ') + L"\x3000") + L"\xFF11\xFF12.\xFF15\x5BF8";
}

// "1.2", then 16,000 digits, then Chinese text: 投影机镜头到幕布。
std::wstring LongRatioThenText() {
  std::wstring text = L"1.2";
  for (int i = 0; i < 16000; ++i) text += wchar_t(L'0' + (i * 7 + 3) % 10);
  return text + Repeated(L"\x6295\x5F71\x673A\x955C\x5934\x5230\x5E55\x5E03\x3002");
}

// "１．５", then letters and digits in short runs.
std::wstring RatioThenMixedText() { return L"\xFF11\xFF0E\xFF15" + Repeated(L"mm 1:1.5 ab12 "); }

struct LongPaste {
  const char* box;
  uint32_t id;
  bool ctrl_v;  // Ctrl+V in the box, else WM_PASTE
  std::wstring (*text)();
};
// In this order: the ratios' distances use the width the diagonal gave.
const LongPaste kPastes[] = {
    {"对角线尺寸", unit::kDiagonal, true, BlanksThenDiagonal},
    {"最小投射比", unit::kMinThrowRatio, false, LongRatioThenText},
    {"最大投射比", unit::kMaxThrowRatio, false, RatioThenMixedText},
};

double Seconds(ULONGLONG since) { return double(GetTickCount64() - since) / 1000.0; }

// Asks the window again and again with a sent message, from a thread of its
// own, and keeps the longest wait for an answer: how long the window went
// without answering input.
class AnswerWatch {
 public:
  explicit AnswerWatch(HWND window) : thread_([this, window] { Watch(window); }) {}
  ~AnswerWatch() { Stop(); }
  // Stops asking; the longest wait in ms, or -1 when a question went
  // unanswered for kPatience.
  long Stop() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    return unanswered_ ? -1 : longest_ms_;
  }

 private:
  void Watch(HWND window) {
    while (!stop_) {
      const ULONGLONG asked = GetTickCount64();
      DWORD_PTR ignored;
      if (!SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, kPatience, &ignored)) {
        unanswered_ = IsWindow(window);
        return;
      }
      const long waited = long(GetTickCount64() - asked);
      if (waited > longest_ms_) longest_ms_ = waited;
      Sleep(1);
    }
  }

  std::atomic<bool> stop_{false};
  long longest_ms_ = 0;
  bool unanswered_ = false;
  std::thread thread_;
};

}  // namespace

TEST_CASE("A megabyte pasted into each edit box: its results, an answering window, and closing") {
  Calculator calculator;
  REQUIRE_MESSAGE(calculator.Start(TAVELIN_PROGRAM), calculator.Error());
  driver::Program& program = calculator.Program();
  Model model;

  for (const LongPaste& paste : kPastes) {
    const std::wstring text = paste.text();
    const std::string gbk = Gbk(driver::Utf8(text));
    REQUIRE(gbk.size() >= kMegabyte);
    const std::string box_name = paste.box;
    CAPTURE(box_name);
    HWND box = calculator.Unit(paste.box);
    REQUIRE(box);
    REQUIRE(program.SelectAll(box));
    REQUIRE(driver::PutOnClipboard(text));

    AnswerWatch watch(calculator.Window());
    const ULONGLONG start = GetTickCount64();
    if (paste.ctrl_v) {
      REQUIRE_MESSAGE(program.PressKey(box, 'V', false, true, false, kPatience), program.Error());
    } else {
      REQUIRE(PostMessageW(box, WM_PASTE, 0, 0));
      REQUIRE_MESSAGE(program.Settle(kPatience), program.Error());
    }
    const double handled = Seconds(start);
    REQUIRE_MESSAGE(program.SettlePainted(calculator.Window(), kPatience), program.Error());
    const double painted = Seconds(start);
    const long longest_wait = watch.Stop();
    CHECK_MESSAGE(longest_wait >= 0, "the window did not answer for " << kPatience / 1000 << " s");

    // The whole paste is in the box: the system's own length limit.
    const std::string shown = calculator.Text(paste.box);
    REQUIRE_MESSAGE(shown == driver::Utf8(text), box_name << " holds " << driver::Brief(shown));
    model.Control(paste.id).UserEdits(gbk);
    for (UnitId label : kExpectedResultLabels) {
      const std::string name = ExpectedUnitName(label);
      const std::string caption = calculator.Text(name);
      const std::string computed = Utf8FromGbk(model.Caption(label));
      CHECK_MESSAGE(caption == computed,
                    name << " shows " << driver::Brief(caption) << ", the routines give " << driver::Brief(computed));
    }
    char figures[200];
    snprintf(figures, sizeof figures,
             "%zu characters (%zu GBK bytes) by %s: handled after %.2f s, painted after %.2f s, the longest wait "
             "for an answer %.2f s",
             text.size(), gbk.size(), paste.ctrl_v ? "Ctrl+V" : "WM_PASTE", handled, painted,
             double(longest_wait) / 1000.0);
    MESSAGE(box_name << ": " << figures);
  }

  const ULONGLONG close = GetTickCount64();
  REQUIRE(PostMessageW(calculator.Window(), WM_CLOSE, 0, 0));
  uint32_t exit_code = 1;
  REQUIRE_MESSAGE(program.WaitForExit(exit_code, kPatience), program.Error());
  CHECK(exit_code == 0);
  MESSAGE("closed " << Seconds(close) << " s after its close request");
}
