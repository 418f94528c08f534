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

// A place beyond ±kLargestExponent counts as ±(kLargestExponent + 1): beyond
// a double's range either way, and small for the engine's arithmetic.
int64_t ClampPlace(int64_t place) {
  if (place > kLargestExponent) return kLargestExponent + 1;
  if (place < -kLargestExponent) return -(kLargestExponent + 1);
  return place;
}

// The place of the number's first significant digit: `place`, where the
// mantissa alone puts it, moved by the exponent at `p` when one is there, and
// clamped. The clamp comes after the move: a long run of zeros and the
// exponent that undoes it ("1" and 6000 zeros, "e-6000") make a number in
// range. Seen in the exponent's direction the place only grows with each
// digit, so the digits are taken while the place is still at or below the
// limit and looked at without effect after that: no overflow, one step per
// digit. |place| is at most the text's length (an x86-64 address space holds
// under 2^57 bytes), so `room` and ten times it stay inside int64.
int64_t MovedPlace(const unsigned char* p, int64_t place) {
  if (!IsExponentLetter(*p)) return ClampPlace(place);
  ++p;
  bool negative = false;
  if (*p == '+' || *p == '-') negative = *p++ == '-';
  int64_t start = negative ? -place : place;
  int64_t room = kLargestExponent - start;
  int64_t moved = 0;
  // No digit after the letter: no exponent, and a move of 0 is just that.
  for (; IsDigit(*p); ++p)
    if (moved <= room) moved = moved * 10 + (*p - '0');
  int64_t reached = start + moved;
  return ClampPlace(negative ? -reached : reached);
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
  if (!digits.first) return negative ? -0.0 : 0.0;

  int64_t place = MovedPlace(p, digits.significant - 1 - fraction_digits);
  DecimalSignificand d;
  d.first = digits.first;
  d.last = reinterpret_cast<const char*>(p);
  d.leading = digits.leading;
  d.leading_count = digits.leading_count;
  d.more_nonzero = digits.more_nonzero;
  d.exponent = place - (digits.leading_count - 1);
  double magnitude = NearestDouble(d);
  return negative ? -magnitude : magnitude;
}
