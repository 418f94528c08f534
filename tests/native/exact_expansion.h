// The exact decimal expansion of significand × 2^exponent, worked out the
// slow, obvious way (schoolbook arithmetic in base 10^9), as an oracle for the
// engine's fast and exact paths.
#pragma once
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

// x = significand × 2^exponent for a positive finite double.
struct BinaryParts {
  uint64_t significand;
  int exponent;
};
inline BinaryParts PartsOf(double x) {
  uint64_t b = std::bit_cast<uint64_t>(x);
  int biased = int((b >> 52) & 0x7FF);
  uint64_t fraction = b & 0x000FFFFFFFFFFFFFull;
  if (biased == 0) return {fraction, -1074};
  return {fraction | (uint64_t(1) << 52), biased - 1075};
}

struct Expansion {
  std::string digits;  // no zeros in front or behind (one "0" for zero)
  int first_place;     // 1234 has 3, 0.05 has -2
};

inline Expansion ExactExpansion(uint64_t significand, int exponent) {
  std::vector<uint32_t> limbs{uint32_t(significand % 1000000000), uint32_t(significand / 1000000000 % 1000000000),
                              uint32_t(significand / 1000000000000000000ull)};
  auto multiply = [&limbs](uint32_t factor) {
    uint64_t carry = 0;
    for (uint32_t& limb : limbs) {
      uint64_t v = uint64_t(limb) * factor + carry;
      limb = uint32_t(v % 1000000000);
      carry = v / 1000000000;
    }
    while (carry) {
      limbs.push_back(uint32_t(carry % 1000000000));
      carry /= 1000000000;
    }
  };
  // significand × 2^e, or significand × 5^-e / 10^-e.
  for (int i = 0; i < (exponent >= 0 ? exponent : -exponent); ++i) multiply(exponent >= 0 ? 2 : 5);
  while (limbs.size() > 1 && limbs.back() == 0) limbs.pop_back();
  std::string digits = std::to_string(limbs.back());
  for (size_t i = limbs.size() - 1; i-- > 0;) {
    std::string part = std::to_string(limbs[i]);
    digits += std::string(9 - part.size(), '0') + part;
  }
  int first_place = int(digits.size()) - 1 + (exponent < 0 ? exponent : 0);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  return {digits, first_place};
}

// "d.ddd…e±X": an expansion written so that ParseLeadingNumber reads it back.
inline std::string ScientificText(const Expansion& e) {
  std::string s = e.digits.substr(0, 1);
  if (e.digits.size() > 1) s += "." + e.digits.substr(1);
  return s + "e" + std::to_string(e.first_place);
}
