#include "form_runtime/library_commands/exact_decimal.h"

#include <array>
#include <bit>
#include <cstddef>

#include "form_runtime/library_commands/decimal_digits.h"
#include "form_runtime/library_commands/float_formats.h"
#include "form_runtime/library_commands/wide_integer.h"

namespace {

// ---------------------------------------------------------------------------
// Powers of ten as 128-bit significands: 10^n ≈ significand × 2^scale with the
// significand's top bit set. Truncated, so the true power lies in
// [significand, significand + 1) × 2^scale; `exact` when it equals it
// (n = 0..55, where 5^n fits in 128 bits).

struct PowerOfTen {
  uint128 significand;
  int32_t scale;
  bool exact;
};

constexpr int kMinPower = -343;  // 19 digits × 10^-343 is below half the smallest subnormal
constexpr int kMaxPower = 340;   // the largest 10^-j that a 17-digit rounding of a subnormal needs

// Bits [from, from + 128) of a little-endian limb array.
template <size_t N>
constexpr uint128 BitsAt(const std::array<uint64_t, N>& limbs, int from) {
  uint128 out = 0;
  for (int i = 127; i >= 0; --i) {
    int bit = from + i;
    bool set = bit >= 0 && size_t(bit / 64) < N && ((limbs[size_t(bit / 64)] >> (bit % 64)) & 1);
    out = (out << 1) | (set ? 1 : 0);
  }
  return out;
}

template <size_t N>
constexpr int LimbsBitLength(const std::array<uint64_t, N>& limbs) {
  for (size_t i = N; i-- > 0;)
    if (limbs[i]) return int(i) * 64 + BitLength(limbs[i]);
  return 0;
}

constexpr std::array<PowerOfTen, kMaxPower - kMinPower + 1> MakePowersOfTen() {
  std::array<PowerOfTen, kMaxPower - kMinPower + 1> table{};
  // 5^n exactly (5^340 < 2^791).
  std::array<uint64_t, 13> five{1};
  for (int n = 0; n <= kMaxPower; ++n) {
    if (n > 0) {
      uint64_t carry = 0;
      for (uint64_t& limb : five) {
        uint128 p = uint128(limb) * 5 + carry;
        limb = LowHalf(p);
        carry = HighHalf(p);
      }
    }
    int length = LimbsBitLength(five);
    table[size_t(n - kMinPower)] = {BitsAt(five, length - 128), n + length - 128, length <= 128};
  }
  // floor(2^960 / 5^n) by repeated exact division: floor(floor(a / 5) / 5) is
  // floor(a / 25), so every step stays the floor of the true quotient.
  constexpr int kNumeratorBits = 960;
  std::array<uint64_t, 16> reciprocal{};
  reciprocal[kNumeratorBits / 64] = uint64_t(1) << (kNumeratorBits % 64);
  for (int n = 1; n <= -kMinPower; ++n) {
    uint64_t remainder = 0;
    for (size_t i = reciprocal.size(); i-- > 0;) {
      uint128 part = MakeUint128(remainder, reciprocal[i]);
      reciprocal[i] = uint64_t(part / 5);
      remainder = uint64_t(part % 5);
    }
    int length = LimbsBitLength(reciprocal);
    table[size_t(-n - kMinPower)] = {BitsAt(reciprocal, length - 128), -n - kNumeratorBits + length - 128, false};
  }
  return table;
}

constexpr auto kPowersOfTen = MakePowersOfTen();
constexpr const PowerOfTen& PowerOf10(int64_t n) { return kPowersOfTen[size_t(n - kMinPower)]; }

static_assert(PowerOf10(0).significand == uint128(1) << 127 && PowerOf10(0).scale == -127 && PowerOf10(0).exact);
static_assert(PowerOf10(1).significand == uint128(5) << 125 && PowerOf10(1).scale == -124);
// 10^-1 = 0.1 = 0xCCCC…CCCC.CC… × 2^-131.
static_assert(PowerOf10(-1).significand == MakeUint128(0xCCCCCCCCCCCCCCCCull, 0xCCCCCCCCCCCCCCCCull) &&
              PowerOf10(-1).scale == -131 && !PowerOf10(-1).exact);

// The smallest double ≥ N × 2^scale; `inexact` says the true value lies above N.
constexpr double CeilingDouble(uint128 value, int64_t scale, bool inexact) {
  int64_t top = BitLength(value) - 1 + scale;
  if (top > 1023) return std::bit_cast<double>(double_bits::kInfinity);
  int64_t last = top - 52 < double_bits::kSmallestExponent ? double_bits::kSmallestExponent : top - 52;
  int64_t drop = last - scale;  // 75 for a normal double, more for a subnormal
  uint64_t kept = drop >= 128 ? 0 : uint64_t(value >> drop);
  bool above = inexact || drop >= 128 || (value & ((uint128(1) << drop) - 1)) != 0;
  uint64_t bits = (uint64_t(last + 1074) << 52) + kept + (above ? 1 : 0);
  return std::bit_cast<double>(bits >= double_bits::kInfinity ? double_bits::kInfinity : bits);
}

// The smallest double ≥ 10^n for n = -324..309: x ≥ 10^n exactly when x ≥ this.
constexpr int kMinCeiling = -324, kMaxCeiling = 309;
constexpr std::array<double, kMaxCeiling - kMinCeiling + 1> MakePowerCeilings() {
  std::array<double, kMaxCeiling - kMinCeiling + 1> table{};
  for (int n = kMinCeiling; n <= kMaxCeiling; ++n) {
    const PowerOfTen& p = PowerOf10(n);
    table[size_t(n - kMinCeiling)] = CeilingDouble(p.significand, p.scale, !p.exact);
  }
  return table;
}
constexpr auto kPowerCeilings = MakePowerCeilings();
static_assert(kPowerCeilings[size_t(0 - kMinCeiling)] == 1.0 && kPowerCeilings[size_t(22 - kMinCeiling)] == 1e22);
static_assert(kPowerCeilings[size_t(kMinCeiling - kMinCeiling)] == 4.9406564584124654e-324);
static_assert(kPowerCeilings[size_t(kMaxCeiling - kMinCeiling)] > 1.7976931348623157e308);

// 10^0 .. 10^22, each exact as a double.
constexpr double kExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

constexpr std::array<uint128, 56> MakePowersOfFive() {
  std::array<uint128, 56> t{};
  uint128 p = 1;
  for (uint128& v : t) v = p, p *= 5;
  return t;
}
constexpr auto kPow5 = MakePowersOfFive();  // 5^0 .. 5^55

// ---------------------------------------------------------------------------
// An unsigned big number of fixed capacity for the exact fallbacks. The
// largest one formed is an 800-digit significand brought level with a
// halfway point, below 2^2720; 64 limbs leave room to spare.

class BigNumber {
 public:
  static constexpr size_t kCapacity = 64;

  explicit BigNumber(uint64_t v) : size_(v ? 1 : 0) { limb_[0] = v; }

  void Multiply(uint64_t factor) {
    uint64_t carry = 0;
    for (size_t i = 0; i < size_; ++i) {
      uint128 p = uint128(limb_[i]) * factor + carry;
      limb_[i] = LowHalf(p);
      carry = HighHalf(p);
    }
    if (carry) Push(carry);
  }

  void Add(uint64_t addend) {
    for (size_t i = 0; addend && i < size_; ++i) {
      limb_[i] += addend;
      addend = limb_[i] < addend ? 1 : 0;
    }
    if (addend) Push(addend);
  }

  void Add(const BigNumber& other) {
    uint64_t carry = 0;
    for (size_t i = 0; i < other.size_ || carry; ++i) {
      if (i == size_) Push(0);
      uint128 s = uint128(limb_[i]) + (i < other.size_ ? other.limb_[i] : 0) + carry;
      limb_[i] = LowHalf(s);
      carry = HighHalf(s);
    }
  }

  // *this ≥ other.
  void Subtract(const BigNumber& other) {
    uint64_t borrow = 0;
    for (size_t i = 0; i < size_; ++i) {
      uint64_t o = i < other.size_ ? other.limb_[i] : 0;
      uint128 d = uint128(limb_[i]) - o - borrow;
      limb_[i] = LowHalf(d);
      borrow = HighHalf(d) ? 1 : 0;
    }
    Trim();
  }

  void MultiplyByPowerOfFive(int64_t n) {
    constexpr uint64_t kFive27 = 7450580596923828125ull;  // the largest power of 5 in 64 bits
    for (; n >= 27; n -= 27) Multiply(kFive27);
    if (n > 0) Multiply(uint64_t(kPow5[size_t(n)]));
  }

  void ShiftLeft(int64_t bits) {
    if (size_ == 0 || bits == 0) return;
    size_t whole = size_t(bits / 64);
    int part = int(bits % 64);
    if (size_ + whole + 1 > kCapacity) __builtin_trap();
    limb_[size_ + whole] = 0;
    for (size_t i = size_; i-- > 0;) {
      if (part) limb_[i + whole + 1] |= limb_[i] >> (64 - part);
      limb_[i + whole] = limb_[i] << part;
    }
    for (size_t i = 0; i < whole; ++i) limb_[i] = 0;
    size_ += whole + 1;
    Trim();
  }

  void ShiftRightOne() {
    for (size_t i = 0; i < size_; ++i) limb_[i] = (limb_[i] >> 1) | (i + 1 < size_ ? limb_[i + 1] << 63 : 0);
    Trim();
  }

  int64_t BitLength() const { return size_ ? int64_t(size_ - 1) * 64 + ::BitLength(limb_[size_ - 1]) : 0; }

  friend int Compare(const BigNumber& a, const BigNumber& b) {
    if (a.size_ != b.size_) return a.size_ < b.size_ ? -1 : 1;
    for (size_t i = a.size_; i-- > 0;)
      if (a.limb_[i] != b.limb_[i]) return a.limb_[i] < b.limb_[i] ? -1 : 1;
    return 0;
  }

  // floor(*this / divisor) when it is below 2^63; leaves the remainder in *this.
  uint64_t DivideSmallQuotient(BigNumber divisor) {
    int64_t shift = BitLength() - divisor.BitLength();
    if (shift < 0) return 0;
    divisor.ShiftLeft(shift);
    uint64_t quotient = 0;
    for (int64_t i = shift; i >= 0; --i) {
      quotient <<= 1;
      if (Compare(*this, divisor) >= 0) {
        Subtract(divisor);
        quotient |= 1;
      }
      divisor.ShiftRightOne();
    }
    return quotient;
  }

 private:
  void Push(uint64_t v) {
    if (size_ == kCapacity) __builtin_trap();  // beyond the bound argued above
    limb_[size_++] = v;
  }
  void Trim() {
    while (size_ && limb_[size_ - 1] == 0) --size_;
  }

  uint64_t limb_[kCapacity];
  size_t size_;
};

// ---------------------------------------------------------------------------
// Double to 17 digits.

struct Unpacked {
  uint64_t significand;  // < 2^53
  int32_t exponent;      // of its last bit
};

Unpacked Unpack(double x) {
  uint64_t bits = std::bit_cast<uint64_t>(x);
  int biased = int((bits >> 52) & 0x7FF);
  uint64_t fraction = bits & double_bits::kFraction;
  if (biased == 0) return {fraction, double_bits::kSmallestExponent};
  return {fraction | (uint64_t(1) << 52), biased - 1075};
}

// The place of the first digit of x: 10^k ≤ x < 10^(k+1).
int32_t DecimalExponent(double x, const Unpacked& u) {
  int top = u.exponent + BitLength(u.significand) - 1;  // 2^top ≤ x < 2^(top+1)
  int k = (top * 78913) >> 18;                           // about top × log10(2)
  while (x < kPowerCeilings[size_t(k - kMinCeiling)]) --k;
  while (x >= kPowerCeilings[size_t(k + 1 - kMinCeiling)]) ++k;
  return k;
}

// floor((N + 2^(shift-1)) / 2^shift) for N in four limbs and 0 < shift < 192:
// N / 2^shift rounded half up. The result fits 64 bits by the caller's ranges.
uint64_t RoundShiftHalfUp(std::array<uint64_t, 4> n, int shift) {
  int half = shift - 1;
  uint64_t add = uint64_t(1) << (half % 64);
  for (size_t i = size_t(half / 64); add && i < n.size(); ++i) {
    n[i] += add;
    add = n[i] < add ? 1 : 0;
  }
  size_t limb = size_t(shift / 64);
  int offset = shift % 64;
  uint64_t v = n[limb] >> offset;
  if (offset && limb + 1 < n.size()) v |= n[limb + 1] << (64 - offset);
  return v;
}

// N = a × b for a < 2^64 and a 128-bit b, in four limbs.
std::array<uint64_t, 4> Multiply(uint64_t a, uint128 b) {
  uint128 low = uint128(a) * LowHalf(b);
  uint128 high = uint128(a) * HighHalf(b) + HighHalf(low);
  return {LowHalf(low), LowHalf(high), HighHalf(high), 0};
}

void AddTo(std::array<uint64_t, 4>& n, uint128 v) {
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
    uint128 n = uint128(u.significand) * kPow5[size_t(-j)];
    if (twos >= 0) return uint64_t(n << twos);
    int shift = -twos;
    return uint64_t(n >> shift) + uint64_t((n >> (shift - 1)) & 1);
  }
  if (j > 0 && j <= 27 && twos >= 0 && BitLength(u.significand) + twos <= 128) {
    uint128 n = uint128(u.significand) << twos;
    uint64_t five = uint64_t(kPow5[size_t(j)]);
    uint64_t quotient = uint64_t(n / five), remainder = uint64_t(n % five);
    return quotient + (remainder >= five - remainder ? 1 : 0);
  }
  // significand × (10^-j from the table): a 181-bit product whose true value
  // lies in [low, low + significand) when the power is truncated.
  const PowerOfTen& p = PowerOf10(-int64_t(j));
  int shift = -(u.exponent + p.scale);
  std::array<uint64_t, 4> low = Multiply(u.significand, p.significand);
  uint64_t at_low = RoundShiftHalfUp(low, shift);
  if (p.exact) return at_low;
  std::array<uint64_t, 4> high = low;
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

}  // namespace

namespace {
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
  std::array<uint64_t, 4> low = Multiply(d.leading, p.significand);
  uint64_t at_low = NearestDoubleBits(low.data(), low.size(), p.scale);
  if (p.exact && !d.more_nonzero) return std::bit_cast<double>(at_low);
  // The true value lies in [leading, leading + 1) × [power, power + 1):
  // below low + leading × (power inexact) + (power + 1) × (more digits).
  std::array<uint64_t, 4> high = low;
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
