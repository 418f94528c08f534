// The powers of ten (and five) the exact conversions scale by, all made at
// compile time from exact integer arithmetic.
//
// Limits:
//   kMinPower..kMaxPower       -343..340, the 128-bit significands: 19 digits
//                              × 10^-343 is below half the smallest subnormal,
//                              and 10^340 is the largest 10^-j a 17-digit
//                              rounding of a subnormal divides by
//   kMinCeiling..kMaxCeiling   -324..309, the smallest doubles at or above 10^n
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "form_runtime/library_commands/wide_integer.h"

// 10^n ≈ significand × 2^scale with the significand's top bit set. Truncated,
// so the true power lies in [significand, significand + 1) × 2^scale; `exact`
// when it equals it (n = 0..55, where 5^n fits in 128 bits).
//
// Example: 10^-1 = 0.1 is 0xCCCC…CCCC (128 bits) × 2^-131, not exact.
struct PowerOfTen {
  uint128 significand;
  int32_t scale;
  bool exact;
};

inline constexpr int kMinPower = -343;
inline constexpr int kMaxPower = 340;
extern const std::array<PowerOfTen, kMaxPower - kMinPower + 1> kPowersOfTen;
constexpr const PowerOfTen& PowerOf10(int64_t n) { return kPowersOfTen[size_t(n - kMinPower)]; }

// The smallest double ≥ 10^n: x ≥ 10^n exactly when x ≥ PowerCeiling(n).
inline constexpr int kMinCeiling = -324, kMaxCeiling = 309;
extern const std::array<double, kMaxCeiling - kMinCeiling + 1> kPowerCeilings;
constexpr double PowerCeiling(int64_t n) { return kPowerCeilings[size_t(n - kMinCeiling)]; }

// 10^0 .. 10^22, each exact as a double.
inline constexpr double kExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                          1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// 5^0 .. 5^55, every power of five in 128 bits.
inline constexpr std::array<uint128, 56> kPowersOfFive = [] {
  std::array<uint128, 56> t{};
  uint128 p = 1;
  for (uint128& v : t) v = p, p *= 5;
  return t;
}();
