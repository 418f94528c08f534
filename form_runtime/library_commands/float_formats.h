// The floating-point formats every number conversion of the library commands
// relies on, checked once at compile time.
//
// double: IEEE 754 binary64 (53-bit significand, exponents -1022..1023,
// subnormals). long double: the x87 double-extended type (64-bit significand,
// explicit integer bit, 15-bit exponent) as GCC, clang and mingw-w64 give it
// on x86-64. The steps that must carry 64 bits of significand use long double;
// they are exact only while the x87 precision control is at 64 bits, which the
// program's start-up sets (and Linux and the mingw CRT leave at main).
#pragma once
#include <cfloat>
#include <cstdint>
#include <limits>

static_assert(std::numeric_limits<double>::is_iec559, "double must be IEEE 754 binary64");
static_assert(sizeof(double) == 8 && DBL_MANT_DIG == 53 && DBL_MAX_EXP == 1024 && DBL_MIN_EXP == -1021,
              "double must be IEEE 754 binary64");
static_assert(std::numeric_limits<double>::has_denorm == std::denorm_present, "doubles must have subnormals");
static_assert(LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384, "long double must be the x87 80-bit type");
static_assert(FLT_RADIX == 2);
static_assert(sizeof(float) == 4 && FLT_MANT_DIG == 24, "float must be IEEE 754 binary32");

namespace double_bits {
inline constexpr uint64_t kSign = 0x8000000000000000ull;
inline constexpr uint64_t kExponent = 0x7FF0000000000000ull;
inline constexpr uint64_t kFraction = 0x000FFFFFFFFFFFFFull;
inline constexpr uint64_t kQuiet = 0x0008000000000000ull;  // the top fraction bit
inline constexpr uint64_t kInfinity = kExponent;
// The not-a-number that invalid operations (0 × infinity, infinity − infinity)
// produce on x86: sign and quiet bit set, every other fraction bit 0.
inline constexpr uint64_t kIndefinite = kSign | kExponent | kQuiet;
inline constexpr int kFractionBits = 52;
inline constexpr int kExponentBias = 1023;
inline constexpr int kSmallestExponent = -1074;  // of the last bit of the smallest subnormal
}  // namespace double_bits

// A float's value as a double, exactly, not-a-number values included: the
// payload moves up and a signalling one stays signalling (the hardware
// conversion would quiet it).
inline double WidenFloatBits(uint32_t bits) {
  uint64_t wide;
  if ((bits & 0x7F800000u) == 0x7F800000u && (bits & 0x007FFFFFu)) {
    wide = (uint64_t(bits >> 31) << 63) | double_bits::kExponent | (uint64_t(bits & 0x007FFFFFu) << 29);
  } else {
    float f;
    __builtin_memcpy(&f, &bits, sizeof f);
    double d = f;
    __builtin_memcpy(&wide, &d, sizeof wide);
  }
  double out;
  __builtin_memcpy(&out, &wide, sizeof out);
  return out;
}
