#include "form_runtime/library_commands/parse_leading_number.h"

#include "form_runtime/library_commands/exact_decimal.h"

namespace {
constexpr bool IsSpace(unsigned char c) { return c == 0x20 || (c >= 0x09 && c <= 0x0D); }
constexpr bool IsDigit(unsigned char c) { return unsigned(c - '0') < 10u; }
constexpr bool IsExponentLetter(unsigned char c) { return c == 'e' || c == 'E' || c == 'd' || c == 'D'; }

// Gathers the significant digits of a mantissa as they pass.
struct DigitGatherer {
  const char* first = nullptr;  // the first nonzero digit
  uint64_t leading = 0;
  int32_t leading_count = 0;
  bool more_nonzero = false;
  int64_t significant = 0;

  void Take(const unsigned char* at) {
    unsigned digit = unsigned(*at - '0');
    if (!first) {
      if (digit == 0) return;
      first = reinterpret_cast<const char*>(at);
    }
    ++significant;
    if (leading_count < kLeadingDigits) {
      leading = leading * 10 + digit;
      ++leading_count;
    } else if (digit != 0) {
      more_nonzero = true;
    }
  }
};

// The exponent after its letter, when one is there: its value clamped to
// ±(kLargestExponent + 1), or 0 when the letter starts no exponent.
int32_t ReadExponent(const unsigned char* p) {
  bool negative = false;
  if (*p == '+' || *p == '-') negative = *p++ == '-';
  int32_t value = 0;
  for (; IsDigit(*p); ++p)
    if (value <= kLargestExponent) value = value * 10 + (*p - '0');
  if (value > kLargestExponent) value = kLargestExponent + 1;
  return negative ? -value : value;
}
}  // namespace

double ParseLeadingNumber(const char* text) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
  while (IsSpace(*p)) ++p;
  bool negative = false;
  if (*p == '+' || *p == '-') negative = *p++ == '-';

  DigitGatherer digits;
  const unsigned char* integer_start = p;
  for (; IsDigit(*p); ++p) digits.Take(p);
  bool has_integer_digits = p != integer_start;
  int64_t fraction_digits = 0;
  if (*p == '.' && (has_integer_digits || IsDigit(p[1]))) {
    const unsigned char* fraction_start = ++p;
    for (; IsDigit(*p); ++p) digits.Take(p);
    fraction_digits = p - fraction_start;
  }
  if (!has_integer_digits && fraction_digits == 0) return 0.0;
  const unsigned char* mantissa_end = p;

  int32_t exponent = IsExponentLetter(*p) ? ReadExponent(p + 1) : 0;
  if (!digits.first) return negative ? -0.0 : 0.0;

  DecimalSignificand d;
  d.first = digits.first;
  d.last = reinterpret_cast<const char*>(mantissa_end);
  d.leading = digits.leading;
  d.leading_count = digits.leading_count;
  d.more_nonzero = digits.more_nonzero;
  d.exponent = digits.significant - digits.leading_count - fraction_digits + exponent;
  double magnitude = NearestDouble(d);
  return negative ? -magnitude : magnitude;
}
