#include "form_runtime/library_commands/wide_integer.h"

#include "form_runtime/library_commands/float_formats.h"

namespace {
bool Bit(const uint64_t* limbs, size_t count, int64_t index) {
  if (index < 0 || uint64_t(index) >= count * 64) return false;
  return (limbs[index / 64] >> (index % 64)) & 1;
}

bool AnyBitBelow(const uint64_t* limbs, size_t count, int64_t index) {
  uint64_t whole = uint64_t(index) / 64;
  for (uint64_t i = 0; i < whole && i < count; ++i)
    if (limbs[i]) return true;
  int rest = int(index % 64);
  return rest && whole < count && (limbs[whole] & ((uint64_t(1) << rest) - 1)) != 0;
}

// The 53 bits of N from bit `from` (≥ 0) up.
uint64_t BitsFrom(const uint64_t* limbs, size_t count, int64_t from) {
  uint64_t limb = uint64_t(from) / 64;
  int offset = int(from % 64);
  if (limb >= count) return 0;
  uint64_t v = limbs[limb] >> offset;
  if (offset && limb + 1 < count) v |= limbs[limb + 1] << (64 - offset);
  return v & ((uint64_t(1) << 53) - 1);
}
}  // namespace

uint64_t NearestDoubleBits(const uint64_t* limbs, size_t count, int64_t scale) {
  size_t used = count;
  while (used && limbs[used - 1] == 0) --used;
  if (used == 0) return 0;
  int64_t length = int64_t(used - 1) * 64 + BitLength(limbs[used - 1]);
  int64_t top = length - 1 + scale;
  if (top > 1023) return double_bits::kInfinity;
  int64_t last = top - 52 < double_bits::kSmallestExponent ? double_bits::kSmallestExponent : top - 52;
  int64_t drop = last - scale;  // the number of low bits of N below the double's last bit
  uint64_t mantissa;
  if (drop <= 0) {
    mantissa = limbs[0] << -drop;  // N has at most 53 bits here
  } else {
    mantissa = BitsFrom(limbs, used, drop);
    bool half = Bit(limbs, used, drop - 1);
    if (half && ((mantissa & 1) || AnyBitBelow(limbs, used, drop - 1))) ++mantissa;
  }
  // Adding the mantissa to the biased exponent lets a carry to 2^53 (or from
  // the subnormals to 2^52) move into the exponent field by itself.
  uint64_t bits = (uint64_t(last + 1074) << 52) + mantissa;
  return bits >= double_bits::kInfinity ? double_bits::kInfinity : bits;
}
