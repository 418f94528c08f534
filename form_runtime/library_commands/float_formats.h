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
#include <bit>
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
inline constexpr int kSmallestExponent = -1074;  // of the last bit of the smallest subnormal

// The place of the last bit of a double whose first bit is at 2^top: 52
// places lower, but never below the subnormals' last bit.
constexpr int64_t LastBitPlace(int64_t top) { return top - 52 < kSmallestExponent ? kSmallestExponent : top - 52; }

// The bits of significand × 2^last, with `last` from LastBitPlace and the
// significand below 2^53 (2^53 itself after a rounding's carry). Adding it to
// the exponent field lets its integer bit, a carry to 2^53, or one from the
// subnormals to 2^52, move the exponent up by itself; past the largest double
// it gives the infinity.
//
// Example: Compose(-52, 1 << 52) is 1.0 (0x3FF0000000000000).
constexpr uint64_t Compose(int64_t last, uint64_t significand) {
  uint64_t bits = (uint64_t(last - kSmallestExponent) << 52) + significand;
  return bits >= kInfinity ? kInfinity : bits;
}
}  // namespace double_bits

// A finite double's magnitude as significand × 2^exponent, exactly.
struct Unpacked {
  uint64_t significand;  // < 2^53
  int32_t exponent;      // of its last bit
};

constexpr Unpacked Unpack(double x) {
  uint64_t bits = std::bit_cast<uint64_t>(x);
  int biased = int((bits >> 52) & 0x7FF);
  uint64_t fraction = bits & double_bits::kFraction;
  if (biased == 0) return {fraction, double_bits::kSmallestExponent};
  return {fraction | (uint64_t(1) << 52), biased - 1075};
}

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
