#include "form_runtime/library_commands/tangent.h"

#include <array>
#include <bit>

#include "form_runtime/library_commands/float_formats.h"
#include "form_runtime/library_commands/wide_integer.h"

namespace {
// 2/π = 0.A2F9836E4E441529… in binary: bit i of this stream (from 1, most
// significant first) is the 2^-i bit. 1280 bits reach past the last bit a
// reduction of the largest double needs (971 + 192).
constexpr uint64_t kTwoOverPi[20] = {
    0xA2F9836E4E441529ull, 0xFC2757D1F534DDC0ull, 0xDB6295993C439041ull, 0xFE5163ABDEBBC561ull,
    0xB7246E3A424DD2E0ull, 0x06492EEA09D1921Cull, 0xFE1DEB1CB129A73Eull, 0xE88235F52EBB4484ull,
    0xE99C7026B45F7E41ull, 0x3991D639835339F4ull, 0x9C845F8BBDF9283Bull, 0x1FF897FFDE05980Full,
    0xEF2F118B5A0A6D1Full, 0x6D367ECF27CB09B7ull, 0x4F463F669E5FEA2Dull, 0x7527BAC7EBE5F17Bull,
    0x3D0739F78A5292EAull, 0x6BFB5FB11F8D5D08ull, 0x56033046FC7B6BABull, 0xF0CFBC209AF4361Dull,
};
// floor(π/2 × 2^127).
constexpr uint128 kHalfPi = MakeUint128(0xC90FDAA22168C234ull, 0xC4C6628B80DC1CD1ull);

constexpr int kWindowBits = 192;          // bits of 2/π multiplied with the significand
constexpr double kNoReductionBelow = 0.7853981633974483;  // the double just below π/4
constexpr double kTangentIsAngleBelow = 0x1p-27;        // tan x = x(1 + x²/3 …) rounds to x

// 1/(2n+1)! and 1/(2n)! in 1.127 fixed point, n = 0..17: enough terms for
// 2^-127 over |r| ≤ π/4.
constexpr int kSeriesTerms = 18;
struct SeriesCoefficients {
  std::array<uint128, kSeriesTerms> sine, cosine;
};
constexpr SeriesCoefficients MakeSeries() {
  SeriesCoefficients c{};
  uint128 factorial_inverse = uint128(1) << 127;  // 1/k! as k runs up
  for (int k = 0; k < 2 * kSeriesTerms; ++k) {
    if (k > 0) factorial_inverse /= uint128(k);
    if (k % 2 == 0) {
      c.cosine[size_t(k / 2)] = factorial_inverse;
    } else {
      c.sine[size_t(k / 2)] = factorial_inverse;
    }
  }
  return c;
}
constexpr SeriesCoefficients kSeries = MakeSeries();

// Σ (-1)^n coefficient[n] × s^n by Horner; s is r² in 0.128 fixed point. The
// terms fall with n, so every partial sum stays positive.
uint128 AlternatingSeries(const std::array<uint128, kSeriesTerms>& coefficient, uint128 s) {
  uint128 sum = coefficient[kSeriesTerms - 1];
  for (int n = kSeriesTerms - 2; n >= 0; --n) sum = coefficient[size_t(n)] - MultiplyHigh(sum, s);
  return sum;
}

// A reduced angle |r| ≤ π/4: r = (significand / 2^127) × 2^-shift.
struct Reduced {
  uint128 significand;  // top bit set
  int shift;            // ≥ 1
  bool odd;             // an odd number of quarter turns: tan x = -1/tan r
  bool negative;        // r < 0
};

// The 192 bits of 2/π from bit `offset` (0-based) on, as three limbs.
std::array<uint64_t, 3> TwoOverPiWindow(int offset) {
  std::array<uint64_t, 3> out{};
  int word = offset / 64, bit = offset % 64;
  for (int i = 0; i < 3; ++i) {
    uint64_t high = kTwoOverPi[word + i];
    uint64_t next = kTwoOverPi[word + i + 1];
    out[size_t(2 - i)] = bit ? (high << bit) | (next >> (64 - bit)) : high;
  }
  return out;
}

// x × 2/π = n + f for x = significand × 2^exponent ≥ π/4, exactly to well
// below the smallest remainder a double can leave (about 2^-62).
Reduced Reduce(uint64_t significand, int exponent) {
  // Bits of 2/π above 2^-exponent add multiples of 2 to n, which leave the
  // tangent unchanged: start the window there.
  int first = exponent > 1 ? exponent : 1;
  std::array<uint64_t, 3> w = TwoOverPiWindow(first - 1);
  // p = significand × window, whose bits below `point` are the fraction f.
  uint128 p0 = uint128(significand) * w[0], p1 = uint128(significand) * w[1], p2 = uint128(significand) * w[2];
  Limbs4 p{};
  uint128 s = p0;
  p[0] = LowHalf(s);
  s = uint128(HighHalf(s)) + p1;
  p[1] = LowHalf(s);
  s = uint128(HighHalf(s)) + p2;
  p[2] = LowHalf(s);
  p[3] = HighHalf(s);
  int point = first + kWindowBits - 1 - exponent;  // 191..244
  auto bit = [&p](int i) { return (p[size_t(i / 64)] >> (i % 64)) & 1; };
  auto clear_from_point = [point](Limbs4& n) {
    for (int i = point; i < 256; ++i) n[size_t(i / 64)] &= ~(uint64_t(1) << (i % 64));
  };

  Reduced r{};
  r.odd = bit(point);
  // The fraction as a 256-bit number below 2^point.
  Limbs4 f = p;
  clear_from_point(f);
  if (bit(point - 1)) {  // f ≥ 1/2: take f − 1, one quarter turn on
    r.negative = true;
    r.odd = !r.odd;
    uint64_t borrow = 0;  // f = 2^point − f
    for (size_t i = 0; i < 4; ++i) {
      uint128 d = uint128(0) - f[i] - borrow;
      f[i] = LowHalf(d);
      borrow = HighHalf(d) ? 1 : 0;
    }
    clear_from_point(f);
  }
  // Normalise: f = fn × 2^(length − 128) with fn's top bit set.
  int length = int(BitLength(f.data(), f.size()));
  uint128 fn = Bits128At(f.data(), f.size(), length - 128);
  // r = (fn / 2^127) × 2^(length − 1 − point) × π/2.
  Limbs4 product = Multiply128(fn, kHalfPi);
  int shift = point + 1 - length;
  if (product[3] >> 63) {
    r.significand = MakeUint128(product[3], product[2]);
    r.shift = shift - 1;
  } else {
    r.significand = (MakeUint128(product[3], product[2]) << 1) | (product[1] >> 63);
    r.shift = shift;
  }
  return r;
}

double FromBits(uint64_t bits) { return std::bit_cast<double>(bits); }
}  // namespace

double TangentOfRadians(double angle) {
  uint64_t bits = std::bit_cast<uint64_t>(angle);
  uint64_t magnitude_bits = bits & ~double_bits::kSign;
  if (magnitude_bits > double_bits::kInfinity) return FromBits(bits | double_bits::kQuiet);
  if (magnitude_bits == double_bits::kInfinity) return FromBits(double_bits::kIndefinite);
  double magnitude = FromBits(magnitude_bits);
  if (magnitude < kTangentIsAngleBelow) return angle;

  // Every double from 2^-27 on is normal: the significand has its top bit at 52.
  Unpacked u = Unpack(magnitude);
  Reduced r{};
  if (magnitude <= kNoReductionBelow) {
    r.significand = uint128(u.significand) << 75;
    r.shift = -(u.exponent + 52);
  } else {
    r = Reduce(u.significand, u.exponent);
  }

  // s = r² in 0.128 fixed point.
  Limbs4 square = Multiply128(r.significand, r.significand);
  int square_shift = 2 * r.shift - 2;
  uint128 s = square_shift >= 128 ? 0 : MakeUint128(square[3], square[2]) >> square_shift;
  uint128 sine_over_r = AlternatingSeries(kSeries.sine, s);  // sin r / r, 1.127 fixed point
  uint128 cosine = AlternatingSeries(kSeries.cosine, s);     // cos r

  uint64_t result_bits;
  if (!r.odd) {
    // tan r = r × (sin r / r) / cos r.
    uint128 ratio = DivideShifted(sine_over_r, cosine, 127);
    Limbs4 value = Multiply128(r.significand, ratio);
    result_bits = NearestDoubleBits(value.data(), value.size(), -254 - r.shift);
  } else {
    // −1/tan r = −(cos r / (sin r / r)) / r.
    uint128 ratio = DivideShifted(cosine, sine_over_r, 127);
    uint128 quotient = DivideShifted(ratio, r.significand, 128);
    uint64_t limbs[2] = {LowHalf(quotient), HighHalf(quotient)};
    result_bits = NearestDoubleBits(limbs, 2, r.shift - 128);
  }
  bool negative = (r.negative != r.odd) != bool(bits & double_bits::kSign);
  return FromBits(result_bits | (negative ? double_bits::kSign : 0));
}

void Tangent(TypedValue* result, int32_t, const TypedValue* args) { SetDouble(*result, TangentOfRadians(DoubleOf(args[0]))); }
