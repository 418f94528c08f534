// The exact-decimal engine beneath every number text: the exact decimal value
// of a double, rounded to 17 significant digits, and the double nearest to a
// decimal number of any length. Both are exact: a fast path in 64- and
// 128-bit integers decides almost every case, and a big-number comparison
// decides the few that lie too close to a rounding boundary for it.
//
// Limits:
//   kDecimalDigits           17 digits in a Decimal17
//   kLeadingDigits           19 digits gathered into DecimalSignificand::leading
//   kExactComparisonDigits   800: digits past these only count as "nonzero or
//                            not". Every halfway point between two doubles has
//                            at most 767 significant digits, so this decides
//                            every tie exactly.
#pragma once
#include <cstdint>

inline constexpr int kDecimalDigits = 17;
inline constexpr int kLeadingDigits = 19;
inline constexpr int kExactComparisonDigits = 800;

// digits × 10^(exponent − 16), with 10^16 ≤ digits < 10^17: `exponent` is the
// place of the first digit (1234 has exponent 3, 0.05 has −2).
struct Decimal17 {
  uint64_t digits;
  int32_t exponent;
};

// The exact decimal value of `magnitude` (finite, > 0) rounded to 17
// significant digits, halves up. A carry out of the first digit gives
// 10^16 with the exponent one higher.
//
// Example: 1234567890123456.25 (exact as a double) gives
// {12345678901234563, 15}: the tie at the 17th digit goes up, not to even.
// 0.1 (exactly 0.1000000000000000055511151231257827…) gives
// {10000000000000001, −1}.
Decimal17 ExactDecimal17(double magnitude);

// The same by big-number division alone, the path the fast ones fall back
// to: slower, and there so that tests can hold the fast paths against it.
Decimal17 ExactDecimal17ByBigNumbers(double magnitude);

// A decimal number as a text holds it: the significant digits from the first
// nonzero one (`first`) to the end of the mantissa (`last`), with at most one
// '.' among them, read as an integer S; the value is S × 10^(exponent +
// leading_count − digit count of S). `leading` holds the first
// min(kLeadingDigits, digit count) digits of S, and `more_nonzero` says a
// nonzero digit follows them, so the value is about leading × 10^exponent.
//
// Example: "0.012345e3" has first → "12345", leading 12345, leading_count 5,
// more_nonzero false, exponent −6 + 3 = −3: 12.345.
struct DecimalSignificand {
  const char* first;
  const char* last;
  uint64_t leading;  // nonzero
  int32_t leading_count;
  bool more_nonzero;
  int64_t exponent;
};

// The double nearest to the positive value of `d`, ties to even; +infinity
// when it lies beyond the largest double (from the halfway point to the next
// power of two on), 0 when it lies below half the smallest subnormal.
double NearestDouble(const DecimalSignificand& d);

// The double nearest to 10^n; +infinity from n = 309 on.
double NearestPowerOfTen(int64_t n);
