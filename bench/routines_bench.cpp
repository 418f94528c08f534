// The cost of one run of each event routine, natively, through the real
// runtime core with in-memory controls: wall time per run here, and (under
// callgrind, see routine_instructions.sh) instructions per run.
//
//   routines_bench [runs]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/support/calculator_window.h"

namespace {
using W = CalculatorWindow;
using Clock = std::chrono::steady_clock;

template <class F>
double NanosecondsPerRun(long runs, F&& run) {
  auto start = Clock::now();
  for (long i = 0; i < runs; ++i) run(i);
  return std::chrono::duration<double, std::nano>(Clock::now() - start).count() / double(runs);
}
}  // namespace

int main(int argc, char** argv) {
  long runs = argc > 1 ? std::atol(argv[1]) : 200000;
  W w;
  // Two texts in turn, so every run is a change of the box's text.
  const std::string diagonals[2] = {"100", "120"};
  const std::string ratios[2] = {"1.2", "1.5"};
  double diagonal_ns = NanosecondsPerRun(runs, [&](long i) { w.TypeDiagonal(diagonals[i & 1]); });
  double distance_ns = NanosecondsPerRun(runs, [&](long i) { w.TypeMinRatio(ratios[i & 1]); });
  std::printf("OnDiagonalChanged:      %8.0f ns per run (%ld runs)\n", diagonal_ns, runs);
  std::printf("OnMinThrowRatioChanged: %8.0f ns per run (%ld runs)\n", distance_ns, runs);
  return 0;
}
