// RoundHalfAway: a double rounded to `places` decimal places, halves away
// from zero; negative places round to tens, hundreds and so on.
//
// Zero and not-a-number come back unchanged. Otherwise, on a = |v| with E the
// double nearest to 10^|places|:
//   s = a × E (a ÷ E for negative places; a for 0)
//   t = s + kRoundingNudge
//   i = t truncated, plus 1 when t − i ≥ 0.5
//   r = i ÷ E (i × E for negative places; i for 0), with v's sign
// s, t and r are each formed with a 64-bit significand (long double) and then
// rounded to double, as the x87 unit does in 64-bit precision; so a scaled
// value within about 1e-12 below a half counts as the half. A negative value
// that rounds to zero gives negative zero; a scaling that overflows gives
// infinity. From 309 places on E is infinite and the steps give
// not-a-number (infinity ÷ infinity, or 0 × infinity for negative places).
//
// Examples: (2.5, 0) gives 3; (-2.5, 0) gives -3; (1.005, 2) gives 1.01
// although the double nearest to 1.005 lies below it; (1250, -2) gives 1300;
// (-0.3, 0) gives -0.
#pragma once
#include <cstdint>

inline constexpr double kRoundingNudge = 1e-12;

double RoundHalfAway(double value, int32_t places);
