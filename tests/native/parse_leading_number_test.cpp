// ParseLeadingNumber: its grammar, correct rounding at every boundary a double
// has (ties, subnormals, overflow), digit strings of any length, and the
// clamped place of the number.
#include <cmath>
#include <limits>
#include <string>

#include "form_runtime/library_commands/exact_decimal.h"
#include "form_runtime/library_commands/parse_leading_number.h"
#include "tests/native/command_test_support.h"
#include "tests/native/exact_expansion.h"
#include "tests/native/test_sequence.h"

namespace {
// ParseLeadingNumber is held to exact results from three sources: literals at known edges, halfway
// points between neighbouring doubles worked out digit by digit, and doubles written with 17
// digits and read back. The sequences have fixed seeds, so a failure repeats. The later tables
// join very long digit strings to large exponents, where the size of the number is known only once
// both have been taken into account.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kMax = std::numeric_limits<double>::max();
constexpr double kTiny = std::numeric_limits<double>::denorm_min();

std::string Repeat(char c, size_t n) { return std::string(n, c); }

// The halfway point between x (> 0) and the double after it, exactly.
Expansion HalfwayAbove(double x) {
  // With x = s * 2^e the next double is (s + 1) * 2^e, and the middle is (2s + 1) * 2^(e - 1). For
  // x = 1 that is 1 + 2^-53. This relies on the exponent belonging to the significand's last bit.
  BinaryParts p = PartsOf(x);
  return ExactExpansion(2 * p.significand + 1, p.exponent - 1);
}
}  // namespace

TEST_CASE("ParseLeadingNumber: the grammar") {
  struct Row {
    const char* text;
    double expected;
  };
  // An exponent without digits is dropped together with its letter and sign, so "2e-x" and "2e--3"
  // both give 2. Digits are needed before the exponent (".e1" is 0), and a sign must touch its
  // number ("+ 7" is 0). D serves as an exponent letter just as E does.
  const Row rows[] = {
      {"  -12.5e1x", -125},
      {"\r\n\t\v\f 7", 7},
      {"\xa0" "7", 0},  // 0xA0 is no white space here
      {"5.e1", 50},
      {".5e1", 5},
      {".e1", 0},
      {"1E-0", 1},
      {"1e+05", 100000},
      {"2d3", 2000},
      {"2D+3", 2000},
      {"2e3.5", 2000},
      {"2e-x", 2},
      {"2e--3", 2},
      {"7\xb0", 7},  // a byte of 0x80 or more ends the number
      {"\xad" "7", 0},
      {"+ 7", 0},
      {"0000000000000000000000000000000000000000012.5", 12.5},
      {"12.50000000000000000000000000000000000000000", 12.5},
      {"0.000000000000000000000000000000000000000125e40", 1.25},
  };
  for (const Row& row : rows) {
    CAPTURE(row.text);
    CHECK(Shown(ParseLeadingNumber(row.text)) == Shown(row.expected));
  }
}

TEST_CASE("ParseLeadingNumber: rounding at the edges of the doubles") {
  const std::string halfway_2_53 = "9007199254740993";  // 2^53 + 1, halfway between 2^53 and 2^53 + 2
  struct Row {
    std::string name, text;
    double expected;
  };
  // Between 2^53 and 2^54 doubles are 2 apart, so odd integers are ties: ...993 goes down to
  // ...992 and ...995 up to ...996, the neighbours with an even significand. The overflow
  // threshold is the middle between the largest double and 2^1024, about 1.79769313486231581e308,
  // which is why a last digit of 8 stays finite and 9 does not.
  const Row rows[] = {
      {"2^53 + 1 ties to even", halfway_2_53, 9007199254740992.0},
      {"2^53 + 3 ties to even", "9007199254740995", 9007199254740996.0},
      {"a hair above the tie", halfway_2_53 + ".00000000000000000000000000001", 9007199254740994.0},
      {"a hair below the tie", "9007199254740992.99999999999999999999999999999", 9007199254740992.0},
      {"1e23 (just below the halfway point)", "1e23", 1e23},
      {"0.1", "0.1", 0.1},
      {"the largest double", "1.7976931348623157e308", kMax},
      {"just below the overflow threshold", "1.7976931348623158e308", kMax},
      {"beyond the overflow threshold", "1.7976931348623159e308", kInf},
      {"the smallest normal double", "2.2250738585072014e-308", 0x1p-1022},
      {"the largest subnormal", "2.2250738585072009e-308", 0x0.fffffffffffffp-1022},
      {"the smallest subnormal", "4.9406564584124654e-324", kTiny},
      {"just above half the smallest subnormal", "2.4703282292062328e-324", kTiny},
      {"just below half the smallest subnormal", "2.4703282292062327e-324", 0.0},
      {"10^-324 is below half of it", "1e-324", 0.0},
      {"three quarters of the smallest subnormal", "3.7054923438093e-324", kTiny},
      {"1e-310", "1e-310", FromBits(0x000012688B70E62Bull)},
      {"1e308", "1e308", 1e308},
      {"1e309", "1e309", kInf},
  };
  for (const Row& row : rows) {
    CAPTURE(row.name);
    CHECK(Shown(ParseLeadingNumber(row.text.c_str())) == Shown(row.expected));
  }
}

TEST_CASE("ParseLeadingNumber: the exact halfway points, to their last digit") {
  // Ties go to the even neighbour; any nonzero digit after the tie, however
  // far out, goes up; cutting the tie short goes down. The points between
  // subnormals have more than 750 digits, beyond every fast path.
  TestSequence seq{20240601};
  double samples[60];
  for (double& x : samples) x = seq.NextDouble();
  // These edges replace the first samples, so they must be set after the loop that fills the
  // array.
  samples[0] = kTiny;
  samples[1] = 0x1p-1022;
  samples[2] = 0x0.fffffffffffffp-1022;
  samples[3] = 1.0;
  // Not kMax itself, whose upper neighbour is infinity. Here the upper neighbour is kMax, so the
  // last finite gap is covered.
  samples[4] = std::nextafter(kMax, 0.0);
  for (double below : samples) {
    if (below >= kMax) continue;
    double above = std::nextafter(below, kInf);
    // Neighbouring doubles have bit patterns that differ by one, so exactly one of the two ends in
    // a 0 bit, and a tie goes to that one.
    double even = (Bits(below) & 1) == 0 ? below : above;
    Expansion half = HalfwayAbove(below);
    // Writes the digits as d.ddd with the place of the first digit as the exponent. For 1.0 the
    // text starts 1.00000000000000011102 and ends in e0.
    std::string digits = half.digits.substr(0, 1) + "." + half.digits.substr(1);
    std::string exponent = std::string("e") + std::to_string(half.first_place);
    CAPTURE(Shown(below));
    CAPTURE(half.digits.size());
    CHECK(Shown(ParseLeadingNumber((digits + exponent).c_str())) == Shown(even));
    // Zeros after a tie add nothing, so a thousand of them must not tip the result upwards.
    CHECK(Shown(ParseLeadingNumber((digits + Repeat('0', 1000) + exponent).c_str())) == Shown(even));
    CHECK(Shown(ParseLeadingNumber((digits + "1" + exponent).c_str())) == Shown(above));
    // Past the digits that decide a rounding exactly: the nonzero digit still counts.
    CHECK(Shown(ParseLeadingNumber((digits + Repeat('0', 1000) + "1" + exponent).c_str())) == Shown(above));
    // Thirty digits lie just under the halfway point and much closer to it than to the double
    // below, so the result must be the lower neighbour. An expansion of 30 digits or fewer would
    // not be shortened and would still be a tie.
    if (half.digits.size() > 30) {
      std::string cut = half.digits.substr(0, 1) + "." + half.digits.substr(1, 29);
      CHECK(Shown(ParseLeadingNumber((cut + exponent).c_str())) == Shown(below));
    }
  }
}

TEST_CASE("ParseLeadingNumber reads back the 17 digits of every double") {
  TestSequence seq{7};
  int mismatches = 0;
  // Stops after ten mismatches so that a broken parser does not flood the output.
  for (int i = 0; i < 20000 && mismatches < 10; ++i) {
    double x = seq.NextDouble();
    Decimal17 d = ExactDecimal17(x);
    // The 17 digits are written as a whole number, which moves the point 16 places: 1.5 becomes
    // "15000000000000000e-16".
    std::string text = std::to_string(d.digits) + "e" + std::to_string(d.exponent - 16);
    double back = ParseLeadingNumber(text.c_str());
    // Compares bit patterns, so a result one unit off in the last place counts as a mismatch.
    if (Bits(back) != Bits(x)) {
      ++mismatches;
      CAPTURE(text);
      CHECK(Shown(back) == Shown(x));
    }
  }
  CHECK(mismatches == 0);
}

TEST_CASE("ParseLeadingNumber: digit strings of any length") {
  struct Row {
    std::string name, text;
    double expected;
  };
  // Long runs of zeros are paired with exponents that cancel them: 400 zeros after the point put
  // the 1 at place -401, and e401 brings it back to 1. A thousand nines with e-1000 is just under
  // 1, far closer to it than any other double.
  const Row rows[] = {
      {"zeros after the point before the digit", std::string("0.") + Repeat('0', 400) + "1e401", 1.0},
      {"zeros after the digits", std::string("1") + Repeat('0', 5000) + "e-5000", 1.0},
      {"a thousand nines", Repeat('9', 1000) + "e-1000", 1.0},
      {"a long 1.5 with a tail", "1.5" + Repeat('0', 3000) + "1", 1.5},
      {"a long run of zeros", Repeat('0', 100000), 0.0},
      {"digits of a million", std::string("1") + Repeat('0', 1000000), kInf},
      {"a million digits after the point", std::string("0.") + Repeat('3', 1000000), 1.0 / 3},
      {"a million zeros, then 25 and the exponent that undoes them",
       std::string("0.") + Repeat('0', 1000000) + "25e1000002", 25.0},
  };
  for (const Row& row : rows) {
    CAPTURE(row.name);
    CHECK(Shown(ParseLeadingNumber(row.text.c_str())) == Shown(row.expected));
  }
}

TEST_CASE("ParseLeadingNumber: the number's place counts up to 5200, then as 5201") {
  // The place is the first significant digit's, the exponent included: long
  // runs of zeros and an exponent that undoes them give a number in range.
  struct Row {
    std::string name, text;
    double expected;
  };
  // The limit applies to the combined place, not to the digits and the exponent separately. In the
  // row with 5250 zeros the 1 stands at place -5251, and e5300 moves it to 49, giving 1e49;
  // limiting both parts first would cancel them to 1. The last four rows reach the edges the same
  // way: 6000 zeros put the first digit at -6001, so e6309 leads to 308 and e5677 to -324.
  const Row rows[] = {
      {"1e5200", "1e5200", kInf},
      {"1e-5200", "1e-5200", 0.0},
      {"-1e999999999999", "-1e999999999999", -kInf},
      {"1e-999999999999", "1e-999999999999", 0.0},
      {"-0e999999999999", "-0e999999999999", -0.0},
      {"an exponent of a thousand digits", "1e" + Repeat('9', 1000), kInf},
      {"within the limit the digits count in full", std::string("1") + Repeat('0', 5100) + "e-5100", 1.0},
      {"zeros beyond the limit, undone by the exponent", std::string("1") + Repeat('0', 5300) + "e-5300", 1.0},
      {"zeros after the point beyond the limit, more than undone",
       std::string("0.") + Repeat('0', 5250) + "1e5300", 1e49},
      {"digits and exponent each beyond the limit", std::string("1") + Repeat('0', 6000) + "e-6000", 1.0},
      {"leading zeros in the exponent count for nothing",
       std::string("1") + Repeat('0', 6000) + "e-" + Repeat('0', 6000) + "6000", 1.0},
      {"a thousand-digit exponent against long digits", std::string("1") + Repeat('0', 6000) + "e-" + Repeat('9', 1000),
       0.0},
      // The edges of the doubles, reached only through the exponent's move.
      {"the largest double", std::string("0.") + Repeat('0', 6000) + "17976931348623157e6309", kMax},
      {"beyond the overflow threshold", std::string("0.") + Repeat('0', 6000) + "17976931348623159e6309", kInf},
      {"just above half the smallest subnormal", std::string("0.") + Repeat('0', 6000) + "24703282292062328e5677",
       kTiny},
      {"just below half the smallest subnormal", std::string("0.") + Repeat('0', 6000) + "24703282292062327e5677",
       0.0},
  };
  for (const Row& row : rows) {
    CAPTURE(row.name);
    CHECK(Shown(ParseLeadingNumber(row.text.c_str())) == Shown(row.expected));
  }
}
