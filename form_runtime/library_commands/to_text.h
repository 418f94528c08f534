// ToText (command 3): a value of any type as a fresh text of the value heap,
// owned by the caller; or no text (value words 0).
//
//   numeric types      ScalarToText ("1494", "-5", "255", "1.#INF" …)
//   Logical            "真" when the low word is not 0, else "假" (GBK)
//   Text               a fresh copy; no text when it is empty or missing
//   DateTime           "%d年%d月%d日", then "%d时%d分%d秒" when the second is
//                      not 0, else "%d时%d分" when the minute is not 0, else
//                      "%d时" when the hour is not 0
//   ByteSet, numeric   the stored bytes up to the first zero byte; no text
//   arrays             when that leaves nothing
//   anything else      no text (RoutinePointer, None, other arrays, unknown codes)
//
// A date-time is days since 30 December 1899 with the time of day as the
// fraction, limited first to kEarliestDay..kLatestDay (100-01-01 to
// 9999-12-31); not-a-number counts as kEarliestDay. Before day 0 the whole
// days count back and the fraction still counts forward, so -1.25 is
// 29 December 1899, 6:00. The time is rounded to the nearest second; 24:00
// is 0:00 of the next day.
//
// A byte set's or an array's address points at a StoredValues block: a
// 32-bit count of elements, then the elements at their element width (one
// byte each for a byte set).
//
// Examples: DateTime 1.5 gives "1899年12月31日12时"; Logical 1 gives "真".
#pragma once
#include <cstdint>

#include "runtime_interface/library_commands.h"  // declares ToText

inline constexpr double kEarliestDay = -657434;
inline constexpr double kLatestDay = 2958465;

struct StoredValues {
  uint32_t count;
  // count elements follow
};
