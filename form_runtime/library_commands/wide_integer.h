// Unsigned integers wider than 64 bits for the exact number conversions:
// 128-bit arithmetic through the compiler's __int128, and rounding of a binary
// value of several 64-bit limbs to the nearest double.
#pragma once
#include <cstddef>
#include <cstdint>

using uint128 = unsigned __int128;

constexpr uint128 MakeUint128(uint64_t high, uint64_t low) { return (uint128(high) << 64) | low; }
constexpr uint64_t HighHalf(uint128 v) { return uint64_t(v >> 64); }
constexpr uint64_t LowHalf(uint128 v) { return uint64_t(v); }

constexpr int BitLength(uint64_t v) { return v == 0 ? 0 : 64 - __builtin_clzll(v); }
constexpr int BitLength(uint128 v) { return HighHalf(v) ? 64 + BitLength(HighHalf(v)) : BitLength(LowHalf(v)); }

// The bits of the double nearest to N × 2^scale, where N is the unsigned
// number in limbs[0..count) (least significant limb first); ties to even,
// subnormals included, +infinity beyond the largest double.
//
// Example: limbs {3}, scale -1 (1.5) gives 0x3FF8000000000000; limbs {1},
// scale -1075 (half the smallest subnormal, a tie) gives 0.
uint64_t NearestDoubleBits(const uint64_t* limbs, size_t count, int64_t scale);
