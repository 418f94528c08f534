// How long a long paste takes, the program against a bare edit box: the
// same texts go through the clipboard (WM_PASTE) into the program's
// diagonal box and into the edit box of the bare window that the start-up
// benchmark uses (the same system control and font, nothing behind it).
// Each is timed from the paste until the window has handled it (for the
// program: the routine has written its labels) and painted what it
// changed. Not a test: it measures and reports.
//
//   paste_bench.exe [LONGEST_DIGITS [PROGRAM BARE_WINDOW]]
//
// The two programs are those of the build unless given.
//
// The texts: a megabyte of blanks before a number, a number before a
// megabyte of Chinese text, and numbers of 12,500 digits, doubled up to
// LONGEST_DIGITS (100,000; 1,048,576 goes on to a megabyte of digits, which
// takes the run about an hour and a half under Wine).
// The time for a run of digits grows with its square in Wine's edit
// control; the last line gives the power of the run's length that the
// times show and what it makes of a megabyte of digits.
#include <windows.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/windows/driver/calculator_window.h"

namespace {

constexpr size_t kMegabyte = 1048576;
constexpr DWORD kPatience = 3 * 3600 * 1000;  // ms: a megabyte of digits takes minutes

double Now() { return double(GetTickCount64()) / 1000.0; }

struct Text {
  std::string name;
  std::wstring text;
  size_t digits = 0;  // the run of digits it measures, 0 for the megabytes
};

std::wstring Digits(size_t count) {
  std::wstring text = L"12.5";
  for (size_t i = 0; i < count; ++i) text += wchar_t(L'0' + (i * 7 + 3) % 10);
  return text;
}

std::vector<Text> Texts(size_t longest_digits) {
  std::vector<Text> texts;
  std::wstring blanks;
  while (blanks.size() < kMegabyte) blanks += std::wstring(15, L' ') + L"\x3000";
  texts.push_back({"a megabyte of blanks, then 12.5", blanks + L"12.5"});
  std::wstring chinese = L"12.5";
  while (chinese.size() < kMegabyte) chinese += L"\x6295\x5F71\x673A\x955C\x5934\x5230\x5E55\x5E03\x3002";
  texts.push_back({"12.5, then a megabyte of Chinese text", chinese});
  auto digits = [&](size_t n) { texts.push_back({"12.5 and " + std::to_string(n) + " digits", Digits(n), n}); };
  for (size_t n = 12500; n <= longest_digits && n < kMegabyte; n *= 2) digits(n);
  if (longest_digits >= kMegabyte) digits(kMegabyte);
  return texts;
}

// Pastes `text` over everything in `edit`: the seconds until the window
// has handled it and painted, -1 when it did not.
double Paste(driver::Program& program, HWND top, HWND edit, const std::wstring& text) {
  if (!program.SelectAll(edit) || !driver::PutOnClipboard(text)) return -1;
  const double start = Now();
  if (!PostMessageW(edit, WM_PASTE, 0, 0) || !program.Settle(kPatience)) return -1;
  // A window's update region is gone once its painting has begun: the
  // sent messages of Settle are answered once it has ended.
  while (program.PaintPending(top)) Sleep(0);
  if (!program.Settle(kPatience)) return -1;
  return Now() - start;
}

std::string Seconds(double s) {
  char text[32];
  if (s < 0) return "none";
  snprintf(text, sizeof text, "%.2f s", s);
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  const size_t longest_digits = argc > 1 ? size_t(std::atoll(argv[1])) : 100000;
  const char* program_path = argc > 3 ? argv[2] : TAVELIN_PROGRAM;
  const char* bare_path = argc > 3 ? argv[3] : BARE_WINDOW_PROGRAM;

  Calculator calculator;
  if (!calculator.Start(program_path)) {
    fprintf(stderr, "program: %s\n", calculator.Error().c_str());
    return 1;
  }
  driver::Program bare;
  HWND bare_top = nullptr, bare_edit = nullptr;
  if (bare.Start(bare_path)) bare_top = bare.WaitForWindow(L"Bare window");
  if (bare_top) bare_edit = FindWindowExW(bare_top, nullptr, L"Edit", nullptr);
  if (!bare_edit) {
    fprintf(stderr, "bare window: %s\n", bare.Error().c_str());
    return 1;
  }
  HWND diagonal = calculator.Unit("对角线尺寸");
  // The program's boxes take the system's own maximum; the bare box keeps
  // the default of 30,000 characters until told.
  DWORD_PTR ignored;
  SendMessageTimeoutW(bare_edit, EM_SETLIMITTEXT, 0, 0, SMTO_NORMAL, 10000, &ignored);
  // Both windows open in the middle of the screen: one above the other,
  // each paints all it has.
  SetWindowPos(calculator.Window(), nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  SetWindowPos(bare_top, nullptr, 0, 520, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  calculator.Program().SettlePainted(calculator.Window());
  bare.SettlePainted(bare_top);

  printf("%-40s %9s   %-10s %-14s %s\n", "pasted", "chars", "program", "bare edit box", "ratio");
  double previous = 0;
  size_t previous_digits = 0;
  std::vector<double> growth;
  for (const Text& t : Texts(longest_digits)) {
    const double program = Paste(calculator.Program(), calculator.Window(), diagonal, t.text);
    const double yardstick = Paste(bare, bare_top, bare_edit, t.text);
    printf("%-40s %9zu   %-10s %-14s %.2f\n", t.name.c_str(), t.text.size(), Seconds(program).c_str(),
           Seconds(yardstick).c_str(), program > 0 && yardstick > 0 ? program / yardstick : 0.0);
    fflush(stdout);
    if (t.digits && previous > 0 && program > 0)
      growth.push_back(std::log(program / previous) / std::log(double(t.digits) / double(previous_digits)));
    if (t.digits) {
      previous = program;
      previous_digits = t.digits;
    }
  }
  if (!growth.empty() && previous > 0) {
    double exponent = 0;
    for (double g : growth) exponent += g;
    exponent /= double(growth.size());
    printf("digits: the time grows as the run's length to the power %.2f", exponent);
    if (previous_digits < kMegabyte)
      printf("; %zu digits would take about %.0f s", kMegabyte,
             previous * std::pow(double(kMegabyte) / double(previous_digits), exponent));
    printf("\n");
  }
  PostMessageW(calculator.Window(), WM_CLOSE, 0, 0);
  PostMessageW(bare_top, WM_CLOSE, 0, 0);
  uint32_t code = 0;
  calculator.Program().WaitForExit(code);
  bare.WaitForExit(code);
  return 0;
}
