// DoubleToText and the exact 17-digit rounding beneath it.
#include <cmath>
#include <limits>
#include <string>

#include "form_runtime/library_commands/double_to_text.h"
#include "form_runtime/library_commands/exact_decimal.h"
#include "tests/native/command_test_support.h"
#include "tests/native/exact_expansion.h"
#include "tests/native/test_sequence.h"

namespace {
// Checks how doubles become decimal text, from the 17-digit rounding up to the finished string.
// Fixed tables pin the text of DoubleToText, the digits of ExactDecimal17 and the output of
// WriteSignificantText at chosen digit counts. A generated run then compares ExactDecimal17 and
// ExactDecimal17ByBigNumbers with Oracle17, which rounds the exact expansion by string arithmetic
// and shares no rounding code with them. Ties go away from zero throughout, so a tie rounded to
// even shows up as a failing row.
constexpr double kInf = std::numeric_limits<double>::infinity();

// Besides returning the text, this checks on each call that the length keeps to kNumberTextLimit
// and that a NUL sits right after the counted characters, so each table row tests both.
std::string Text(double x) {
  char out[kNumberTextArea];
  size_t n = DoubleToText(x, out);
  CHECK(n <= kNumberTextLimit);
  CHECK(out[n] == '\0');
  return std::string(out, n);
}

// Callers ask for up to 17 digits, four more than DoubleToText shows, hence the eight spare bytes
// in the buffer.
std::string TextWithDigits(double x, int significant) {
  char out[kNumberTextArea + 8];
  size_t n = WriteSignificantText(x, significant, out);
  return std::string(out, n);
}

// The not-a-number of an invalid operation, made at run time.
double ZeroTimesInfinity() {
  // volatile keeps the compiler from folding the product, so the processor makes the NaN. On x86
  // that NaN has its sign bit set, which is why the table expects -1.#IND for it.
  volatile double zero = 0.0;
  return zero * kInf;
}

// x's exact expansion rounded to 17 digits, halves up, by string arithmetic.
Decimal17 Oracle17(double x) {
  // PartsOf masks the sign away, so the result is right only for positive finite x.
  BinaryParts p = PartsOf(x);
  Expansion e = ExactExpansion(p.significand, p.exponent);
  // An expansion may be a single digit. Eighteen more zeros make at least 19 characters, so the
  // first 17 and digits[17] exist for any x.
  std::string digits = e.digits + std::string(18, '0');
  uint64_t d = std::stoull(digits.substr(0, 17));
  // One digit settles a half-up rounding, since whatever follows it cannot change the outcome.
  // 1234567890123456.25 has the digits 123456789012345625: the first 17 end in 62, the next is 5,
  // and the result ends in 63.
  if (digits[17] >= '5') ++d;
  // Seventeen nines plus one is 10^17, which has 18 digits. It is stored as 10^16 with the
  // exponent one higher, so digits keeps exactly 17 places.
  if (d == 100000000000000000ull) return {10000000000000000ull, e.first_place + 1};
  return {d, e.first_place};
}
}  // namespace

TEST_CASE("DoubleToText: the %.13g text") {
  struct Row {
    const char* name;
    double value;
    const char* expected;
  };
  // The form is chosen after rounding to 13 digits. 9.99999999999995e-5 rounds up to 0.0001 and so
  // becomes plain, while 9999999999999.5 rounds up to 10^13, which needs 14 digits, and so becomes
  // 1e+013. Exponents have at least three digits, and negative zero loses its sign.
  const Row rows[] = {
      {"1494", 1494, "1494"},
      {"0.5", 0.5, "0.5"},
      {"-2.5", -2.5, "-2.5"},
      {"1e15", 1e15, "1e+015"},
      {"1e-5", 1e-5, "1e-005"},
      {"0.0001, the last plain form below 1", 0.0001, "0.0001"},
      {"1.234e-5", 1.234e-5, "1.234e-005"},
      {"0.00012345", 0.00012345, "0.00012345"},
      {"negative zero", -0.0, "0"},
      {"zero", 0.0, "0"},
      {"1/3", 1.0 / 3, "0.3333333333333"},
      {"-2/3", -2.0 / 3, "-0.6666666666667"},
      {"9999999999999", 9999999999999.0, "9999999999999"},
      {"10000000000000", 10000000000000.0, "1e+013"},
      {"1234567890123.5", 1234567890123.5, "1234567890124"},
      {"1234567890122.5: halves go up, not to the even digit", 1234567890122.5, "1234567890123"},
      {"12345678901225", 12345678901225.0, "1.234567890123e+013"},
      {"9999999999999.5: a carry out of the first digit", 9999999999999.5, "1e+013"},
      {"99999999999995", 99999999999995.0, "1e+014"},
      {"9.99999999999995e-5 carries into the plain form", 9.99999999999995e-5, "0.0001"},
      {"9.9999999999994e-5", 9.9999999999994e-5, "9.999999999999e-005"},
      // Exactly 1177.43104440549996070…: the 17-digit rounding gives …0545000,
      // which then rounds up at the 13th digit.
      {"1177.4310444055 through the 17th digit", 1177.4310444055, "1177.431044406"},
      {"123456789012.345", 123456789012.345, "123456789012.3"},
      {"0.1 + 0.2", 0.30000000000000004, "0.3"},
      {"6.02214076e23", 6.02214076e23, "6.02214076e+023"},
      {"1e-300", 1e-300, "1e-300"},
      {"the largest double", std::numeric_limits<double>::max(), "1.797693134862e+308"},
      {"the largest negative double", -std::numeric_limits<double>::max(), "-1.797693134862e+308"},
      {"the smallest normal double", 0x1p-1022, "2.225073858507e-308"},
      {"the smallest subnormal double", std::numeric_limits<double>::denorm_min(), "4.940656458412e-324"},
      {"the longest text", -1.2345678901234e-308, "-1.234567890123e-308"},
      {"positive infinity", kInf, "1.#INF"},
      {"negative infinity", -kInf, "-1.#INF"},
      {"0 x infinity", ZeroTimesInfinity(), "-1.#IND"},
      {"quiet NaN", FromBits(0x7FF8000000000000ull), "1.#QNAN"},
      {"quiet NaN with a payload and sign", FromBits(0xFFF8000000000001ull), "-1.#QNAN"},
      {"signalling NaN", FromBits(0x7FF0000000000001ull), "1.#SNAN"},
      {"negative signalling NaN", FromBits(0xFFF4000000000000ull), "-1.#SNAN"},
  };
  for (const Row& row : rows) {
    CAPTURE(row.name);
    CHECK(Text(row.value) == row.expected);
  }
}

TEST_CASE("ExactDecimal17: ties at the 17th digit go up") {
  struct Row {
    const char* name;
    double value;
    uint64_t digits;
    // The power of ten of the first digit, so the value is digits × 10^(exponent − 16). For 0.1
    // that is 10000000000000001 × 10^-17.
    int exponent;
  };
  const Row rows[] = {
      // 18 digits exactly, the last a 5: to even would keep the 2.
      {"1234567890123456.25", 1234567890123456.25, 12345678901234563ull, 15},
      {"123456789012345.625", 123456789012345.625, 12345678901234563ull, 14},
      {"1234567890123456.5 has 17 digits", 1234567890123456.5, 12345678901234565ull, 15},
      {"0.1 is a little above a tenth", 0.1, 10000000000000001ull, -1},
      {"1", 1.0, 10000000000000000ull, 0},
      {"2^-1074", std::numeric_limits<double>::denorm_min(), 49406564584124654ull, -324},
      {"the largest double", std::numeric_limits<double>::max(), 17976931348623157ull, 308},
  };
  for (const Row& row : rows) {
    CAPTURE(row.name);
    Decimal17 d = ExactDecimal17(row.value);
    CHECK(d.digits == row.digits);
    CHECK(d.exponent == row.exponent);
  }
}

TEST_CASE("the writer with 17 and 16 digits shows the half-up ties") {
  struct Row {
    double value;
    int significant;
    const char* expected;
  };
  // The digit count also sets where the plain form ends. With 17 digits 1e16 still fits, but 1e17
  // would need 18 and turns to an exponent; with 6 digits 1234567 does the same, while 123456.5
  // rounds to 123457 and stays plain.
  const Row rows[] = {
      {1234567890123456.25, 17, "1234567890123456.3"},
      {1234567890123456.5, 17, "1234567890123456.5"},
      {1234567890123456.5, 16, "1234567890123457"},
      {0.1, 17, "0.10000000000000001"},
      {1e16, 17, "10000000000000000"},
      {1e17, 17, "1e+017"},
      {1234567.0, 6, "1.23457e+006"},
      {123456.5, 6, "123457"},
      {0.000123456, 6, "0.000123456"},
  };
  for (const Row& row : rows) {
    CAPTURE(row.value);
    CAPTURE(row.significant);
    CHECK(TextWithDigits(row.value, row.significant) == row.expected);
  }
}

TEST_CASE("ExactDecimal17 against the exact expansion, and against its big-number path") {
  TestSequence seq{99};
  int mismatches = 0;
  for (int i = 0; i < 3000; ++i) {
    // The shift clears the sign bit, because Oracle17 would ignore a sign.
    uint64_t b = seq.Next() >> 1;
    // Every magnitude, and a share of the common ones a calculator shows.
    if (i % 3 == 1) b = Bits(double(seq.Next() % 100000000) / 100.0);
    // These are multiples of 1e-9 below 0.001, where the text has leading zeros or an exponent.
    if (i % 3 == 2) b = Bits(double(seq.Next() % 1000000) * 1e-9);
    // Infinities, NaNs and zero have no leading digit for the oracle to place. Zero can come from
    // either of the two lines above.
    if ((b >> 52) == 0x7FF || b == 0) continue;
    double x = FromBits(b);
    Decimal17 expected = Oracle17(x);
    Decimal17 fast = ExactDecimal17(x);
    Decimal17 slow = ExactDecimal17ByBigNumbers(x);
    // Comparing first means the checks run only for a value that fails, with its text and bits
    // captured.
    if (fast.digits != expected.digits || fast.exponent != expected.exponent || slow.digits != expected.digits ||
        slow.exponent != expected.exponent) {
      CAPTURE(Shown(x));
      CHECK(fast.digits == expected.digits);
      CHECK(fast.exponent == expected.exponent);
      CHECK(slow.digits == expected.digits);
      CHECK(slow.exponent == expected.exponent);
      // The eleventh mismatch ends the run, so a broken rounding does not print thousands of
      // values.
      if (++mismatches > 10) break;
    }
  }
  CHECK(mismatches == 0);
}
