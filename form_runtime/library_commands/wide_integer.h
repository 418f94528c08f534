// Unsigned integers wider than 64 bits for the exact number conversions:
// 128-bit arithmetic through the compiler's __int128, numbers held in
// several 64-bit limbs (least significant first), and rounding of such a
// number times a power of two to the nearest double.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

using uint128 = unsigned __int128;

constexpr uint128 MakeUint128(uint64_t high, uint64_t low) { return (uint128(high) << 64) | low; }
constexpr uint64_t HighHalf(uint128 v) { return uint64_t(v >> 64); }
constexpr uint64_t LowHalf(uint128 v) { return uint64_t(v); }

constexpr int BitLength(uint64_t v) { return v == 0 ? 0 : 64 - __builtin_clzll(v); }
constexpr int BitLength(uint128 v) { return HighHalf(v) ? 64 + BitLength(HighHalf(v)) : BitLength(LowHalf(v)); }

// The bit length of the number in limbs[0..count): 0 for zero.
constexpr int64_t BitLength(const uint64_t* limbs, size_t count) {
  for (size_t i = count; i-- > 0;)
    if (limbs[i]) return int64_t(i) * 64 + BitLength(limbs[i]);
  return 0;
}

// Bits [from, from + 64) of the number in limbs[0..count), as if it had
// zeros beyond both ends: a negative `from` shifts the number up.
//
// Example: limbs {0x8000000000000001, 0x3}, from 63, gives 0x7.
constexpr uint64_t Bits64At(const uint64_t* limbs, size_t count, int64_t from) {
  auto limb = [&](int64_t i) { return i >= 0 && uint64_t(i) < count ? limbs[i] : 0; };
  int64_t word = from >= 0 ? from / 64 : -((63 - from) / 64);  // rounded down
  int offset = int(from - word * 64);
  uint64_t v = limb(word) >> offset;
  if (offset) v |= limb(word + 1) << (64 - offset);
  return v;
}

// Bits [from, from + 128), the same way.
constexpr uint128 Bits128At(const uint64_t* limbs, size_t count, int64_t from) {
  return MakeUint128(Bits64At(limbs, count, from + 64), Bits64At(limbs, count, from));
}

// A number of 256 bits.
using Limbs4 = std::array<uint64_t, 4>;

// The whole product a × b.
constexpr Limbs4 Multiply128(uint128 a, uint128 b) {
  uint128 ll = uint128(LowHalf(a)) * LowHalf(b), lh = uint128(LowHalf(a)) * HighHalf(b);
  uint128 hl = uint128(HighHalf(a)) * LowHalf(b), hh = uint128(HighHalf(a)) * HighHalf(b);
  uint128 middle = uint128(HighHalf(ll)) + LowHalf(lh) + LowHalf(hl);
  uint128 top = hh + HighHalf(lh) + HighHalf(hl) + HighHalf(middle);
  return {LowHalf(ll), LowHalf(middle), LowHalf(top), HighHalf(top)};
}

// (a × b) >> 128: the product of two fixed-point numbers.
constexpr uint128 MultiplyHigh(uint128 a, uint128 b) {
  Limbs4 p = Multiply128(a, b);
  return MakeUint128(p[3], p[2]);
}

// n + v, when that stays below 2^256.
constexpr void AddTo(Limbs4& n, uint128 v) {
  uint128 low = uint128(n[0]) + LowHalf(v);
  uint128 mid = uint128(n[1]) + HighHalf(v) + HighHalf(low);
  n[0] = LowHalf(low);
  n[1] = LowHalf(mid);
  uint64_t carry = HighHalf(mid);
  for (size_t i = 2; carry && i < n.size(); ++i) {
    n[i] += carry;
    carry = n[i] < carry ? 1 : 0;
  }
}

// floor(numerator × 2^shift / denominator), when that is below 2^128.
uint128 DivideShifted(uint128 numerator, uint128 denominator, int shift);

// The bits of the double nearest to N × 2^scale, where N is the unsigned
// number in limbs[0..count); ties to even, subnormals included, +infinity
// beyond the largest double.
//
// Example: limbs {3}, scale -1 (1.5) gives 0x3FF8000000000000; limbs {1},
// scale -1075 (half the smallest subnormal, a tie) gives 0.
uint64_t NearestDoubleBits(const uint64_t* limbs, size_t count, int64_t scale);
