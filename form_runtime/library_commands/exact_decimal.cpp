#include "form_runtime/library_commands/exact_decimal.h"

#include <bit>
#include <cstddef>

#include "form_runtime/library_commands/big_number.h"
#include "form_runtime/library_commands/decimal_digits.h"
#include "form_runtime/library_commands/float_formats.h"
#include "form_runtime/library_commands/powers_of_ten.h"
#include "form_runtime/library_commands/wide_integer.h"

namespace {

// ---------------------------------------------------------------------------
// Double to 17 digits.

// The place of the first digit of x: 10^k ≤ x < 10^(k+1).
int32_t DecimalExponent(double x, const Unpacked& u) {
  int top = u.exponent + BitLength(u.significand) - 1;  // 2^top ≤ x < 2^(top+1)
  int k = (top * 78913) >> 18;                           // about top × log10(2)
  while (x < PowerCeiling(k)) --k;
  while (x >= PowerCeiling(k + 1)) ++k;
  return k;
}

// floor((N + 2^(shift-1)) / 2^shift) for N in four limbs and 0 < shift < 192:
// N / 2^shift rounded half up. The result fits 64 bits by the caller's ranges.
uint64_t RoundShiftHalfUp(Limbs4 n, int shift) {
  int half = shift - 1;
  uint64_t add = uint64_t(1) << (half % 64);
  for (size_t i = size_t(half / 64); add && i < n.size(); ++i) {
    n[i] += add;
    add = n[i] < add ? 1 : 0;
  }
  return Bits64At(n.data(), n.size(), shift);
}

// x / 10^j rounded half up, exactly, by big numbers.
uint64_t ScaledHalfUpExact(const Unpacked& u, int32_t j) {
  BigNumber num(u.significand), den(1);
  if (j >= 0) {
    den.MultiplyByPowerOfFive(j);
  } else {
    num.MultiplyByPowerOfFive(-int64_t(j));
  }
  int64_t twos = int64_t(u.exponent) - j;
  if (twos >= 0) {
    num.ShiftLeft(twos);
  } else {
    den.ShiftLeft(-twos);
  }
  // floor(num / den + 1/2) = floor((2 num + den) / (2 den)).
  num.ShiftLeft(1);
  num.Add(den);
  den.ShiftLeft(1);
  return num.DivideSmallQuotient(den);
}

// x / 10^j rounded half up, where the result has 17 digits (or is 10^17).
uint64_t ScaledHalfUp(const Unpacked& u, int32_t j) {
  int32_t twos = u.exponent - j;  // x / 10^j = significand × 2^twos × 5^-j
  if (j <= 0 && j >= -32) {
    // significand × 5^-j < 2^53 × 5^32 < 2^128: exact in 128 bits.
    uint128 n = uint128(u.significand) * kPowersOfFive[size_t(-j)];
    if (twos >= 0) return uint64_t(n << twos);
    int shift = -twos;
    return uint64_t(n >> shift) + uint64_t((n >> (shift - 1)) & 1);
  }
  if (j > 0 && j <= 27 && twos >= 0 && BitLength(u.significand) + twos <= 128) {
    uint128 n = uint128(u.significand) << twos;
    uint64_t five = uint64_t(kPowersOfFive[size_t(j)]);
    uint64_t quotient = uint64_t(n / five), remainder = uint64_t(n % five);
    return quotient + (remainder >= five - remainder ? 1 : 0);
  }
  // significand × (10^-j from the table): a 181-bit product whose true value
  // lies in [low, low + significand) when the power is truncated.
  const PowerOfTen& p = PowerOf10(-int64_t(j));
  int shift = -(u.exponent + p.scale);
  Limbs4 low = Multiply128(u.significand, p.significand);
  uint64_t at_low = RoundShiftHalfUp(low, shift);
  if (p.exact) return at_low;
  Limbs4 high = low;
  AddTo(high, u.significand);
  if (RoundShiftHalfUp(high, shift) == at_low) return at_low;
  return ScaledHalfUpExact(u, j);
}

// ---------------------------------------------------------------------------
// Decimal to double.

// Decides between `below` and the double after it by comparing the decimal
// value with the halfway point between them, exactly.
uint64_t CompareWithHalfway(const DecimalSignificand& d, uint64_t below) {
  if (below == double_bits::kInfinity) return below;
  Unpacked b = Unpack(std::bit_cast<double>(below));
  BigNumber halfway(2 * b.significand + 1);
  int64_t halfway_twos = int64_t(b.exponent) - 1;

  BigNumber digits(0);
  int64_t taken = 0;
  uint64_t chunk = 0;
  int chunk_length = 0;
  const char* p = d.first;
  for (; p < d.last && taken < kExactComparisonDigits; ++p) {
    if (*p == '.') continue;
    chunk = chunk * 10 + uint64_t(*p - '0');
    ++taken;
    if (++chunk_length == kLeadingDigits) {
      digits.Multiply(kDecimalPowers[size_t(chunk_length)]);
      digits.Add(chunk);
      chunk = 0;
      chunk_length = 0;
    }
  }
  if (chunk_length) {
    digits.Multiply(kDecimalPowers[size_t(chunk_length)]);
    digits.Add(chunk);
  }
  bool nonzero_beyond = false;
  for (; p < d.last && !nonzero_beyond; ++p) nonzero_beyond = *p != '.' && *p != '0';

  // digits × 10^q against halfway × 2^halfway_twos, with 10^q = 5^q × 2^q.
  int64_t q = d.exponent + d.leading_count - taken;
  if (q >= 0) {
    digits.MultiplyByPowerOfFive(q);
  } else {
    halfway.MultiplyByPowerOfFive(-q);
  }
  if (q >= halfway_twos) {
    digits.ShiftLeft(q - halfway_twos);
  } else {
    halfway.ShiftLeft(halfway_twos - q);
  }
  int c = Compare(digits, halfway);
  bool up = c > 0 || (c == 0 && (nonzero_beyond || (b.significand & 1)));
  return up ? below + 1 : below;
}

// The place of the first digit, and x / 10^(place − 16) rounded half up by
// `scaled`; a carry to 10^17 moves the place up.
template <typename Scaled>
Decimal17 RoundTo17Digits(double magnitude, Scaled scaled) {
  Unpacked u = Unpack(magnitude);
  int32_t k = DecimalExponent(magnitude, u);
  uint64_t digits = scaled(u, k - (kDecimalDigits - 1));
  if (digits == kDecimalPowers[kDecimalDigits]) {
    digits = kDecimalPowers[kDecimalDigits - 1];
    ++k;
  }
  return {digits, k};
}
}  // namespace

Decimal17 ExactDecimal17(double magnitude) { return RoundTo17Digits(magnitude, ScaledHalfUp); }

Decimal17 ExactDecimal17ByBigNumbers(double magnitude) { return RoundTo17Digits(magnitude, ScaledHalfUpExact); }

double NearestDouble(const DecimalSignificand& d) {
  int64_t first_place = d.exponent + d.leading_count - 1;
  if (first_place > 308) return std::bit_cast<double>(double_bits::kInfinity);
  if (first_place < -324) return 0.0;  // below 10^-324, under half the smallest subnormal
  int64_t q = d.exponent;
  if (!d.more_nonzero && d.leading <= (uint64_t(1) << 53) && q >= -22 && q <= 22) {
    // Both operands exact: one correctly rounded operation.
    double w = double(d.leading);
    return q >= 0 ? w * kExactPowers[q] : w / kExactPowers[-q];
  }
  const PowerOfTen& p = PowerOf10(q);
  Limbs4 low = Multiply128(d.leading, p.significand);
  uint64_t at_low = NearestDoubleBits(low.data(), low.size(), p.scale);
  if (p.exact && !d.more_nonzero) return std::bit_cast<double>(at_low);
  // The true value lies in [leading, leading + 1) × [power, power + 1):
  // below low + leading × (power inexact) + (power + 1) × (more digits).
  Limbs4 high = low;
  if (!p.exact) AddTo(high, d.leading);
  if (d.more_nonzero) {
    AddTo(high, p.significand);
    if (!p.exact) AddTo(high, 1);
  }
  uint64_t at_high = NearestDoubleBits(high.data(), high.size(), p.scale);
  if (at_high == at_low) return std::bit_cast<double>(at_low);
  return std::bit_cast<double>(CompareWithHalfway(d, at_low));
}

double NearestPowerOfTen(int64_t n) {
  static constexpr char kOne[] = "1";
  if (n > 308) return std::bit_cast<double>(double_bits::kInfinity);
  if (n < -324) return 0.0;
  return NearestDouble({kOne, kOne + 1, 1, 1, false, n});
}
