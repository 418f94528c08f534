/*
 * Builds a double's text from its bit pattern. Zero, infinities and not-a-numbers get fixed words;
 * any other magnitude is rounded by ExactDecimal17, rounded again to the wanted digits, and laid
 * out in one of three ways by the place of its first digit. The sign stays out of the arithmetic
 * and is written just before the figures.
 */
#include "form_runtime/library_commands/double_to_text.h"

#include <bit>
#include <cstdint>
#include <cstring>

#include "form_runtime/library_commands/decimal_digits.h"
#include "form_runtime/library_commands/exact_decimal.h"
#include "form_runtime/library_commands/float_formats.h"

namespace {
constexpr int kDoubleTextDigits = 13;

size_t WriteWord(const char* word, char* out) {
  size_t n = std::strlen(word);
  std::memcpy(out, word, n + 1);
  return n;
}

size_t WriteNotANumber(uint64_t bits, char* out) {
  // Tested first, because this pattern also has the quiet bit and would come out as "-1.#QNAN".
  if (bits == double_bits::kIndefinite) return WriteWord("-1.#IND", out);
  size_t n = 0;
  if (bits & double_bits::kSign) out[n++] = '-';
  return n + WriteWord(bits & double_bits::kQuiet ? "1.#QNAN" : "1.#SNAN", out + n);
}
}  // namespace

size_t WriteSignificantText(double x, int significant, char* out) {
  uint64_t bits = std::bit_cast<uint64_t>(x);
  uint64_t magnitude = bits & ~double_bits::kSign;
  if (magnitude == 0) return WriteWord("0", out);
  if (magnitude == double_bits::kInfinity) return WriteWord(bits & double_bits::kSign ? "-1.#INF" : "1.#INF", out);
  // As integers, not-a-numbers lie above infinity: same exponent field, nonzero fraction.
  if (magnitude > double_bits::kInfinity) return WriteNotANumber(bits, out);

  // The 17-digit rounding first, then the shorter one on its digits: a value
  // just below a half at the 14th digit can round up through the 17th.
  Decimal17 d = ExactDecimal17(std::bit_cast<double>(magnitude));
  // For 17 digits the divisor is 1 and rest is 0, so the second rounding changes nothing.
  uint64_t divisor = kDecimalPowers[kDecimalDigits - significant];
  uint64_t digits = d.digits / divisor, rest = d.digits % divisor;
  if (rest >= divisor - rest) ++digits;  // halves up
  int place = d.exponent;
  // 9999999999999.5 at 13 digits rounds to 10^13, one digit too many; it becomes 10^12 and place
  // goes from 12 to 13, which selects the exponent form.
  if (digits == kDecimalPowers[significant]) {
    digits = kDecimalPowers[significant - 1];
    ++place;
  }
  char figures[kDecimalDigits];
  WriteFixedDigits(digits, size_t(significant), figures);
  int kept = significant;  // up to the last nonzero digit
  while (kept > 1 && figures[kept - 1] == '0') --kept;

  char* p = out;
  if (bits & double_bits::kSign) *p++ = '-';
  if (place < -4 || place >= significant) {
    *p++ = figures[0];
    if (kept > 1) {
      *p++ = '.';
      std::memcpy(p, figures + 1, size_t(kept - 1));
      p += kept - 1;
    }
    *p++ = 'e';
    *p++ = place < 0 ? '-' : '+';
    p += WriteFixedDigits(uint64_t(place < 0 ? -place : place), 3, p);  // |X| ≤ 324
  } else if (place >= 0) {
    int whole = place + 1;
    std::memcpy(p, figures, size_t(whole));
    p += whole;
    // For 1200, kept is 2 and whole is 4: the copy above took the zeros from figures, and no point
    // follows.
    if (kept > whole) {
      *p++ = '.';
      std::memcpy(p, figures + whole, size_t(kept - whole));
      p += kept - whole;
    }
  } else {
    *p++ = '0';
    *p++ = '.';
    // 0.05 has place -2, so one zero goes before the 5.
    for (int i = 0; i < -place - 1; ++i) *p++ = '0';
    std::memcpy(p, figures, size_t(kept));
    p += kept;
  }
  *p = '\0';
  return size_t(p - out);
}

size_t DoubleToText(double x, char* out) { return WriteSignificantText(x, kDoubleTextDigits, out); }
