/*
 * Exact integer arithmetic for number conversion: a 128-bit long division, and the rounding of a
 * wide integer to a double's bits by cutting off its low bits and looking at what was cut.
 */
#include "form_runtime/library_commands/wide_integer.h"

#include "form_runtime/library_commands/float_formats.h"

namespace {
// The index must not be negative, and 0 gives false. For 70 it tests all of limb 0 and the low 6
// bits of limb 1.
bool AnyBitBelow(const uint64_t* limbs, size_t count, int64_t index) {
  uint64_t whole = uint64_t(index) / 64;
  for (uint64_t i = 0; i < whole && i < count; ++i)
    if (limbs[i]) return true;
  int rest = int(index % 64);
  return rest && whole < count && (limbs[whole] & ((uint64_t(1) << rest) - 1)) != 0;
}
}  // namespace

uint128 DivideShifted(uint128 numerator, uint128 denominator, int shift) {
  uint128 remainder = 0, quotient = 0;
  for (int i = 127 + shift; i >= 0; --i) {
    // A bit shifted out of the 128 means the true remainder exceeds the denominator; the
    // subtraction then wraps round to the right difference.
    bool carry = remainder >> 127;
    uint128 bit = i >= shift ? (numerator >> (i - shift)) & 1 : 0;
    remainder = (remainder << 1) | bit;
    quotient <<= 1;
    if (carry || remainder >= denominator) {
      remainder -= denominator;
      quotient |= 1;
    }
  }
  return quotient;
}

uint64_t NearestDoubleBits(const uint64_t* limbs, size_t count, int64_t scale) {
  int64_t length = BitLength(limbs, count);
  if (length == 0) return 0;
  int64_t top = length - 1 + scale;
  if (top > 1023) return double_bits::kInfinity;
  int64_t last = double_bits::LastBitPlace(top);
  int64_t drop = last - scale;  // the number of low bits of N below the double's last bit
  uint64_t significand;
  if (drop <= 0) {
    significand = limbs[0] << -drop;  // N has at most 53 bits here
  } else {
    significand = Bits64At(limbs, count, drop) & ((uint64_t(1) << 53) - 1);
    bool half = Bits64At(limbs, count, drop - 1) & 1;
    // At exactly half only an odd significand goes up: with drop 1, 2^53 + 1 becomes 2^53 and 2^53
    // + 3 becomes 2^53 + 4.
    if (half && ((significand & 1) || AnyBitBelow(limbs, count, drop - 1))) ++significand;
  }
  return double_bits::Compose(last, significand);
}
