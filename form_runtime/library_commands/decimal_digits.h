// Decimal digits of unsigned integers: the digit writer under every number
// text (the significand of a double's text, and the integer types' texts).
#pragma once
#include <cstddef>
#include <cstdint>

// 10^0 .. 10^19, every power of ten in 64 bits.
inline constexpr uint64_t kDecimalPowers[] = {1ull,
                                              10ull,
                                              100ull,
                                              1000ull,
                                              10000ull,
                                              100000ull,
                                              1000000ull,
                                              10000000ull,
                                              100000000ull,
                                              1000000000ull,
                                              10000000000ull,
                                              100000000000ull,
                                              1000000000000ull,
                                              10000000000000ull,
                                              100000000000000ull,
                                              1000000000000000ull,
                                              10000000000000000ull,
                                              100000000000000000ull,
                                              1000000000000000000ull,
                                              10000000000000000000ull};

// Writes exactly `count` digits of v (zeros in front when v is shorter, the
// high digits dropped when it is longer) and returns count.
// Example: WriteFixedDigits(42, 4, out) writes "0042".
inline size_t WriteFixedDigits(uint64_t v, size_t count, char* out) {
  for (size_t i = count; i-- > 0;) {
    out[i] = char('0' + v % 10);
    v /= 10;
  }
  return count;
}

// Writes the digits of v without zeros in front ("0" for 0); at most 20.
inline size_t WriteUnsignedDigits(uint64_t v, char* out) {
  size_t count = 1;
  for (uint64_t rest = v / 10; rest; rest /= 10) ++count;
  return WriteFixedDigits(v, count, out);
}

// Writes a signed integer: "-" in front of a negative one; at most 20 characters.
inline size_t WriteSignedDigits(int64_t v, char* out) {
  if (v >= 0) return WriteUnsignedDigits(uint64_t(v), out);
  out[0] = '-';
  return 1 + WriteUnsignedDigits(0 - uint64_t(v), out + 1);
}
