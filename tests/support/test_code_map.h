// A CodeStart for MainWindow's definition with routines of a test's own at
// the program's three handler offsets, so a test sees which binding ran.
#pragma once
#include "calculator/main_window_ids.h"
#include "runtime_interface/program_info.h"

class TestCodeMap {
 public:
  // A null routine leaves that binding without one, as an offset the map
  // does not hold would.
  constexpr TestCodeMap(ProgramRoutine on_min_throw_ratio, ProgramRoutine on_max_throw_ratio,
                        ProgramRoutine on_diagonal)
      : entries_{{routine_offset::kOnMinThrowRatioChanged, on_min_throw_ratio},
                 {routine_offset::kOnMaxThrowRatioChanged, on_max_throw_ratio},
                 {routine_offset::kOnDiagonalChanged, on_diagonal}},
        map_{entries_, 3} {}
  // One routine behind all three bindings.
  explicit constexpr TestCodeMap(ProgramRoutine every) : TestCodeMap(every, every, every) {}
  // The map points into itself.
  TestCodeMap(const TestCodeMap&) = delete;
  TestCodeMap& operator=(const TestCodeMap&) = delete;

  const CodeMap* Map() const { return &map_; }

 private:
  CodeMapEntry entries_[3];
  CodeMap map_;
};
