// A fixed sequence of pseudo-random values, the same on every build, for
// tests and benchmarks that sweep many inputs.
#pragma once
#include <bit>
#include <cstdint>

// splitmix64.
struct TestSequence {
  uint64_t state;
  uint64_t Next() {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Uniform in [0, 1).
  double Unit() { return double(Next() >> 11) * 0x1p-53; }
  // A positive finite double: any bit pattern, subnormals included.
  double NextDouble() {
    for (;;) {
      uint64_t b = Next() >> 1;
      if ((b >> 52) != 0x7FF && b != 0) return std::bit_cast<double>(b);
    }
  }
};
