// BigNumber: an unsigned integer of up to 64 limbs for the exact fallbacks of
// the number conversions, and for making their tables at compile time.
//
// The largest number formed is an 800-digit significand brought level with a
// halfway point between two doubles, below 2^2720; 64 limbs leave room to
// spare, and growing past them traps.
//
// Example: BigNumber(3) after MultiplyByPowerOfFive(2) and ShiftLeft(1) is
// 150; DivideSmallQuotient(BigNumber(7)) on it gives 21 and leaves 3.
#pragma once
#include <cstddef>
#include <cstdint>

#include "form_runtime/library_commands/wide_integer.h"

class BigNumber {
 public:
  static constexpr size_t kCapacity = 64;

  constexpr explicit BigNumber(uint64_t v) : size_(v ? 1 : 0) { limb_[0] = v; }

  constexpr void Multiply(uint64_t factor) {
    uint64_t carry = 0;
    for (size_t i = 0; i < size_; ++i) {
      uint128 p = uint128(limb_[i]) * factor + carry;
      limb_[i] = LowHalf(p);
      carry = HighHalf(p);
    }
    if (carry) Push(carry);
  }

  constexpr void Add(uint64_t addend) {
    for (size_t i = 0; addend && i < size_; ++i) {
      limb_[i] += addend;
      addend = limb_[i] < addend ? 1 : 0;
    }
    if (addend) Push(addend);
  }

  constexpr void Add(const BigNumber& other) {
    uint64_t carry = 0;
    for (size_t i = 0; i < other.size_ || carry; ++i) {
      if (i == size_) Push(0);
      uint128 s = uint128(limb_[i]) + (i < other.size_ ? other.limb_[i] : 0) + carry;
      limb_[i] = LowHalf(s);
      carry = HighHalf(s);
    }
  }

  // *this ≥ other.
  constexpr void Subtract(const BigNumber& other) {
    uint64_t borrow = 0;
    for (size_t i = 0; i < size_; ++i) {
      uint64_t o = i < other.size_ ? other.limb_[i] : 0;
      uint128 d = uint128(limb_[i]) - o - borrow;
      limb_[i] = LowHalf(d);
      borrow = HighHalf(d) ? 1 : 0;
    }
    Trim();
  }

  constexpr void MultiplyByPowerOfFive(int64_t n) {
    constexpr uint64_t kFive27 = 7450580596923828125ull;  // the largest power of 5 in 64 bits
    for (; n >= 27; n -= 27) Multiply(kFive27);
    uint64_t rest = 1;
    for (; n > 0; --n) rest *= 5;
    if (rest != 1) Multiply(rest);
  }

  // floor(*this / divisor); gives the remainder.
  constexpr uint64_t DivideBy(uint64_t divisor) {
    uint64_t remainder = 0;
    for (size_t i = size_; i-- > 0;) {
      uint128 part = MakeUint128(remainder, limb_[i]);
      limb_[i] = uint64_t(part / divisor);
      remainder = uint64_t(part % divisor);
    }
    Trim();
    return remainder;
  }

  constexpr void ShiftLeft(int64_t bits) {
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

  constexpr void ShiftRightOne() {
    for (size_t i = 0; i < size_; ++i) limb_[i] = (limb_[i] >> 1) | (i + 1 < size_ ? limb_[i + 1] << 63 : 0);
    Trim();
  }

  constexpr int64_t BitLength() const { return ::BitLength(limb_, size_); }

  // Bits [from, from + 128), zeros beyond either end.
  constexpr uint128 BitsAt(int64_t from) const { return Bits128At(limb_, size_, from); }

  friend constexpr int Compare(const BigNumber& a, const BigNumber& b) {
    if (a.size_ != b.size_) return a.size_ < b.size_ ? -1 : 1;
    for (size_t i = a.size_; i-- > 0;)
      if (a.limb_[i] != b.limb_[i]) return a.limb_[i] < b.limb_[i] ? -1 : 1;
    return 0;
  }

  // floor(*this / divisor) when it is below 2^63; leaves the remainder in *this.
  constexpr uint64_t DivideSmallQuotient(BigNumber divisor) {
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
  constexpr void Push(uint64_t v) {
    if (size_ == kCapacity) __builtin_trap();  // beyond the bound argued above
    limb_[size_++] = v;
  }
  constexpr void Trim() {
    while (size_ && limb_[size_ - 1] == 0) --size_;
  }

  uint64_t limb_[kCapacity];
  size_t size_;
};
