// Start-up, size, memory and keystroke latency of the built program, each
// printed beside its goal. Not a test: it measures and reports.
//
//   startup_bench.exe PROGRAM BARE_WINDOW BARE_WINDOW_WITH_LIBRARIES BARE_WINDOW_WITH_UNITS [RUNS]
//
// Start-up is the time from CreateProcess to the painted, idle main window:
// the window is visible, the program has handled everything posted to it
// (the driver's Settle) and no window of it has anything left to paint. The
// same is measured for a bare window holding one edit box, in alternating
// runs of the same session, and the figure is the ratio of the medians, so
// that what Wine itself costs cancels out. The bare window built with the
// program's system libraries and font tells how much of the difference is
// theirs; the bare window holding MainWindow's 36 units as plain child
// windows of their classes, how much the window's structure alone costs.
#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/windows/driver/calculator_window.h"

namespace {

double Now() {
  static LARGE_INTEGER frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return f;
  }();
  LARGE_INTEGER counter;
  QueryPerformanceCounter(&counter);
  return double(counter.QuadPart) * 1000.0 / double(frequency.QuadPart);
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double MiB(double bytes) { return bytes / (1024.0 * 1024.0); }

struct Subject {
  const char* name;
  std::string path;
  std::wstring caption;
  std::vector<double> startup_ms;
  std::vector<double> keystroke_ms;
  SIZE_T peak_working_set = 0;
};

// Everything posted handled, then every window painted: a paint message
// comes only once the queue holds nothing else.
bool WaitPainted(driver::Program& program, HWND window) {
  if (!program.Settle()) return false;
  const double give_up = Now() + 10000;
  while (program.PaintPending(window)) {
    if (Now() > give_up) return false;
    Sleep(0);
  }
  return true;
}

void NotePeak(Subject& subject, driver::Program& program) {
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  if (GetProcessMemoryInfo(program.Process(), &counters, sizeof counters))
    subject.peak_working_set = std::max(subject.peak_working_set, counters.PeakWorkingSetSize);
}

// One start, measured; with `keystrokes` the program is then typed into,
// each keystroke measured up to the repainted window.
bool RunOnce(Subject& subject, bool record, int keystrokes) {
  driver::Program program;
  const double start = Now();
  if (!program.Start(subject.path)) {
    fprintf(stderr, "%s: %s\n", subject.name, program.Error().c_str());
    return false;
  }
  HWND window = program.WaitForWindow(subject.caption);
  if (!window || !WaitPainted(program, window)) {
    fprintf(stderr, "%s: %s\n", subject.name, program.Error().c_str());
    return false;
  }
  const double painted = Now();
  if (record) subject.startup_ms.push_back(painted - start);
  NotePeak(subject, program);

  if (keystrokes > 0) {
    // The box typed into: the calculator's diagonal, the bare window's one box.
    HWND box = nullptr;
    for (const FoundUnit& unit : FindUnits(window)) {
      if (std::string(unit.expected->name) == "对角线尺寸") box = unit.window;
    }
    if (!box) box = FindWindowExW(window, nullptr, L"Edit", nullptr);
    if (!box) return false;
    program.UseMarker(box);
    for (int i = 0; i < keystrokes; ++i) {
      // "1", then Backspace: the box never grows, and each keystroke runs
      // the calculator's screen-size routine.
      const double before = Now();
      PostMessageW(box, WM_CHAR, i % 2 ? L'\b' : L'1', 1);
      if (!WaitPainted(program, window)) return false;
      subject.keystroke_ms.push_back(Now() - before);
    }
    NotePeak(subject, program);
  }
  PostMessageW(window, WM_CLOSE, 0, 0);
  uint32_t exit_code = 0;
  return program.WaitForExit(exit_code);
}

const char* Verdict(bool met) { return met ? "met" : "MISSED"; }

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    fprintf(stderr, "usage: startup_bench PROGRAM BARE_WINDOW BARE_WINDOW_WITH_LIBRARIES BARE_WINDOW_WITH_UNITS [RUNS]\n");
    return 2;
  }
  const int runs = argc > 5 ? atoi(argv[5]) : 15;
  Subject subjects[] = {{"program", argv[1], kMainCaption, {}, {}, 0},
                        {"bare window", argv[2], L"Bare window", {}, {}, 0},
                        {"bare window with the program's libraries", argv[3], L"Bare window", {}, {}, 0},
                        {"bare window with the unit windows", argv[4], L"Bare window", {}, {}, 0}};

  // One start of each first, unmeasured: Wine maps its libraries once.
  for (Subject& subject : subjects) {
    if (!RunOnce(subject, false, 0)) return 1;
  }
  for (int run = 0; run < runs; ++run) {
    for (Subject& subject : subjects) {
      if (!RunOnce(subject, true, run == 0 ? 200 : 0)) return 1;
    }
  }

  WIN32_FILE_ATTRIBUTE_DATA file{};
  GetFileAttributesExW(driver::WindowsPath(subjects[0].path).c_str(), GetFileExInfoStandard, &file);
  const double exe_bytes = double(uint64_t(file.nFileSizeHigh) << 32 | file.nFileSizeLow);

  const double program_ms = Median(subjects[0].startup_ms), bare_ms = Median(subjects[1].startup_ms);
  const double libraries_ms = Median(subjects[2].startup_ms), units_ms = Median(subjects[3].startup_ms);
  const double ratio = program_ms / bare_ms;
  const double program_ws = MiB(double(subjects[0].peak_working_set));
  const double bare_ws = MiB(double(subjects[1].peak_working_set));

  printf("Start-up to the painted, idle window (median of %d alternating runs)\n", runs);
  printf("  program          %8.1f ms\n", program_ms);
  printf("  bare window      %8.1f ms\n", bare_ms);
  printf("  ratio            %8.2f      goal <= 1.20  %s\n", ratio, Verdict(ratio <= 1.2));
  printf("  bare window with the program's libraries and font %8.1f ms: ratio %.2f\n", libraries_ms,
         program_ms / libraries_ms);
  // The floor: what the window's 36 child windows cost with nothing of the
  // program's in them, itself as a ratio to the bare window.
  printf("  bare window with 36 plain unit windows%12s%8.1f ms: ratio %.2f  (itself %.2f times the bare window)\n", "",
         units_ms, program_ms / units_ms, units_ms / bare_ms);
  printf("Executable size    %8.0f bytes (%.2f MiB)  goal <= 1 MiB  %s\n", exe_bytes, MiB(exe_bytes),
         Verdict(exe_bytes <= 1024.0 * 1024.0));
  printf("Peak working set   %8.1f MiB  goal <= 10 MiB  %s\n", program_ws, Verdict(program_ws <= 10.0));
  printf("  bare window      %8.1f MiB  (what the same measure gives for a program of no size:\n", bare_ws);
  printf("                              under Wine it counts Wine's own libraries)\n");
  printf("  program less bare%8.1f MiB\n", program_ws - bare_ws);
  printf("  bare window with the program's libraries and font %.1f MiB\n",
         MiB(double(subjects[2].peak_working_set)));
  printf("Keystroke to repainted window (median of %zu, posted WM_CHAR to the diagonal box; no goal)\n",
         subjects[0].keystroke_ms.size());
  printf("  program          %8.2f ms\n", Median(subjects[0].keystroke_ms));
  printf("  bare window      %8.2f ms\n", Median(subjects[1].keystroke_ms));
  return 0;
}
