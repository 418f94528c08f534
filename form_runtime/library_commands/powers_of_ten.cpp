#include "form_runtime/library_commands/powers_of_ten.h"

#include <bit>

#include "form_runtime/library_commands/big_number.h"
#include "form_runtime/library_commands/float_formats.h"

namespace {
// The top 128 bits of n, and the power of two they stand for.
struct Top128 {
  uint128 bits;
  int64_t scale;
};
constexpr Top128 TopBitsOf(const BigNumber& n) {
  int64_t length = n.BitLength();
  return {n.BitsAt(length - 128), length - 128};
}

constexpr std::array<PowerOfTen, kMaxPower - kMinPower + 1> MakePowersOfTen() {
  std::array<PowerOfTen, kMaxPower - kMinPower + 1> table{};
  BigNumber five(1);  // 5^n exactly (5^340 < 2^791)
  for (int n = 0; n <= kMaxPower; ++n) {
    if (n > 0) five.Multiply(5);
    Top128 top = TopBitsOf(five);
    table[size_t(n - kMinPower)] = {top.bits, int32_t(n + top.scale), five.BitLength() <= 128};
  }
  // floor(2^960 / 5^n) by repeated exact division: floor(floor(a / 5) / 5) is
  // floor(a / 25), so every step stays the floor of the true quotient.
  constexpr int kNumeratorBits = 960;
  BigNumber reciprocal(1);
  reciprocal.ShiftLeft(kNumeratorBits);
  for (int n = 1; n <= -kMinPower; ++n) {
    reciprocal.DivideBy(5);
    Top128 top = TopBitsOf(reciprocal);
    table[size_t(-n - kMinPower)] = {top.bits, int32_t(-n - kNumeratorBits + top.scale), false};
  }
  return table;
}
}  // namespace

constexpr std::array<PowerOfTen, kMaxPower - kMinPower + 1> kPowersOfTen = MakePowersOfTen();

namespace {
static_assert(PowerOf10(0).significand == uint128(1) << 127 && PowerOf10(0).scale == -127 && PowerOf10(0).exact);
static_assert(PowerOf10(1).significand == uint128(5) << 125 && PowerOf10(1).scale == -124);
static_assert(PowerOf10(55).exact && !PowerOf10(56).exact);
// 10^-1 = 0.1 = 0xCCCC…CCCC.CC… × 2^-131.
static_assert(PowerOf10(-1).significand == MakeUint128(0xCCCCCCCCCCCCCCCCull, 0xCCCCCCCCCCCCCCCCull) &&
              PowerOf10(-1).scale == -131 && !PowerOf10(-1).exact);

// The smallest double ≥ N × 2^scale; `inexact` says the true value lies above N.
constexpr double CeilingDouble(uint128 value, int64_t scale, bool inexact) {
  int64_t top = BitLength(value) - 1 + scale;
  if (top > 1023) return std::bit_cast<double>(double_bits::kInfinity);
  int64_t last = double_bits::LastBitPlace(top);
  int64_t drop = last - scale;  // 75 for a normal double, more for a subnormal
  uint64_t kept = drop >= 128 ? 0 : uint64_t(value >> drop);
  bool above = inexact || drop >= 128 || (value & ((uint128(1) << drop) - 1)) != 0;
  return std::bit_cast<double>(double_bits::Compose(last, kept + (above ? 1 : 0)));
}

constexpr std::array<double, kMaxCeiling - kMinCeiling + 1> MakePowerCeilings() {
  std::array<double, kMaxCeiling - kMinCeiling + 1> table{};
  for (int n = kMinCeiling; n <= kMaxCeiling; ++n) {
    const PowerOfTen& p = PowerOf10(n);
    table[size_t(n - kMinCeiling)] = CeilingDouble(p.significand, p.scale, !p.exact);
  }
  return table;
}
}  // namespace

constexpr std::array<double, kMaxCeiling - kMinCeiling + 1> kPowerCeilings = MakePowerCeilings();

static_assert(PowerCeiling(0) == 1.0 && PowerCeiling(22) == 1e22);
static_assert(PowerCeiling(kMinCeiling) == 4.9406564584124654e-324);
static_assert(PowerCeiling(kMaxCeiling) > 1.7976931348623157e308);
