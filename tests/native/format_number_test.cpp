// FormatNumber: rounding, the %.13g text, padding and thousands separators.
#include <cmath>
#include <limits>
#include <string>

#include "form_runtime/library_commands/format_number.h"
#include "tests/native/command_test_support.h"

namespace {
// Rows go through Formatted, which calls FormatNumber with a value, a place count and a separator
// switch, and returns the text for an exact comparison. The first two tables fix the rounding and
// the forms text can take; the later cases cover how argument words are read, the padding limit
// and the ownership of the result. Expected texts are spelled with three-digit exponents and
// 1.#INF forms, so they do not match what a modern printf gives.
constexpr double kInf = std::numeric_limits<double>::infinity();

// The volatile operand makes the multiplication happen at run time, so the NaN is the processor's
// own, sign included. A folded constant could carry another sign and miss the expected "-1.#IND".
double ZeroTimesInfinity() {
  volatile double zero = 0.0;
  return zero * kInf;
}

// Takes places as a TypedValue, not an int, so that a row can pass NoneArg() for "not given". The
// type word is checked before TakeText treats the result as text.
std::string Formatted(double value, TypedValue places, bool grouped) {
  TypedValue r = Call(FormatNumber, {DoubleArg(value), places, LogicalArg(grouped)});
  CHECK(r.type == 0);
  return TakeText(r);
}
}  // namespace

TEST_CASE("FormatNumber with two places and no separators, as the routines call it") {
  struct Row {
    double value;
    const char* expected;
  };
  // Rounding forgives a tiny shortfall: the double nearest 1.005 lies below the tie yet gives
  // 1.01, while 1.0049999999 is far enough below to give 1.00. The 13 significant digits act after
  // the rounding: 123456789012.345 becomes 123456789012.35, prints as 123456789012.4, and one zero
  // pads it to two places.
  const Row rows[] = {
      {2.5, "2.50"},
      {3, "3.00"},
      {1.256, "1.26"},
      {1234.5, "1234.50"},
      {0.005, "0.01"},
      {-0.005, "-0.01"},
      {1.005, "1.01"},
      {2.675, "2.68"},
      {0.125, "0.13"},
      {1.0049999999, "1.00"},
      {1.004999999999999, "1.01"},
      {0.001, "0.00"},
      {-0.001, "0.00"},  // negative zero
      {-0.0, "0.00"},
      {1e20, "1e+020.00"},
      {1e13, "1e+013.00"},
      {1.5e13, "1.5e+013"},  // two characters already follow the point
      {123456789012.345, "123456789012.40"},
      {1234567890123.45, "1234567890123.00"},
      {kInf, "1.#INF"},
      {-kInf, "-1.#INF"},
      {ZeroTimesInfinity(), "-1.#IND"},
      {1e307, "1.#INF"},  // the scaling by 100 overflows
      {1e-7, "0.00"},
      {1.23456e-5, "0.00"},
  };
  for (const Row& row : rows) {
    CAPTURE(Shown(row.value));
    CHECK(Formatted(row.value, IntegerArg(2), false) == row.expected);
  }
}

TEST_CASE("FormatNumber with other places and with separators") {
  struct Row {
    double value;
    TypedValue places;
    bool grouped;
    const char* expected;
  };
  // A negative count rounds left of the point: 1250 at -2 is 12.5 hundreds, which goes up to 13
  // and gives 1300. Padding counts characters after the point, whatever they are: "5e+020" is
  // already six, so 6 places add nothing and 8 add two zeros.
  const Row rows[] = {
      {2.5, NoneArg(), false, "2.5"},
      {1e20, NoneArg(), false, "1e+020"},
      {2.5, IntegerArg(0), false, "3"},
      {1234.5, IntegerArg(-2), false, "1200"},
      {1250, IntegerArg(-2), false, "1300"},
      {1.5, IntegerArg(4), false, "1.5000"},
      {0.1, IntegerArg(20), false, "0.10000000000000000000"},
      {1.5e20, IntegerArg(6), false, "1.5e+020"},  // the exponent part counts among the places
      {1.5e20, IntegerArg(8), false, "1.5e+02000"},
      {1234567.891, IntegerArg(2), true, "1,234,567.89"},
      {-1234.5, IntegerArg(2), true, "-1,234.50"},
      {123, IntegerArg(2), true, "123.00"},
      {1000, NoneArg(), true, "1,000"},
      {100, NoneArg(), true, "100"},
      {-123456, IntegerArg(0), true, "-123,456"},
      {-1234567890123.0, NoneArg(), true, "-1,234,567,890,123"},
      {0.0001234, NoneArg(), true, "0.0001234"},
      {1e20, IntegerArg(2), true, "1e+020.00"},
      {1.5e13, IntegerArg(2), true, "1.5e+013"},
      {kInf, IntegerArg(2), true, "1.#INF"},
      {kInf, IntegerArg(6), false, "1.#INF00"},  // "#INF" counts as four places
  };
  for (const Row& row : rows) {
    CAPTURE(Shown(row.value));
    CAPTURE(int32_t(row.places.low));
    CAPTURE(row.grouped);
    CHECK(Formatted(row.value, row.places, row.grouped) == row.expected);
  }
}

TEST_CASE("FormatNumber reads the switch by its low word and the places by their type word") {
  TypedValue two_untyped;  // places 2 with a type word of 0: not given
  two_untyped.low = 2;
  TypedValue switch_two = LogicalArg(true);
  // The type word stays that of a logical, so this shows that a low word of 2 leaves separators
  // off even in a properly typed switch.
  switch_two.low = 2;  // on exactly when the low word is 1
  CHECK(TakeText(Call(FormatNumber, {DoubleArg(1234.567), two_untyped, LogicalArg(false)})) == "1234.567");
  CHECK(TakeText(Call(FormatNumber, {DoubleArg(1234.5), IntegerArg(1), switch_two})) == "1234.5");
  CHECK(TakeText(Call(FormatNumber, {DoubleArg(1234.5), IntegerArg(1), NoneArg()})) == "1234.5");
  TypedValue switch_untyped;
  // The reverse case: no type is given, yet a low word of 1 turns the separators on.
  switch_untyped.low = 1;
  CHECK(TakeText(Call(FormatNumber, {DoubleArg(1234.5), IntegerArg(1), switch_untyped})) == "1,234.5");
}

TEST_CASE("FormatNumber past 180 places pads only to 180 and stays inside its work area") {
  struct Row {
    double value;
    int32_t places;
    bool grouped;
    size_t expected_length;
  };
  // The first number in a sum is the length up to and including the point: "1." is 2 and "-1." is
  // 3. The grouped rows write it as 18 for "-1,234,567,890,123" plus 1 for the point. At 296
  // places the scaled value is about 1.23e308, still finite; one more place would overflow.
  const Row rows[] = {
      {1.5, 180, false, 2 + kMaxPaddedPlaces},
      {1.5, 181, false, 2 + kMaxPaddedPlaces},
      {-1234567890123.0, 180, true, 18 + 1 + kMaxPaddedPlaces},  // the longest text there is
      {-1234567890123.0, 296, true, 18 + 1 + kMaxPaddedPlaces},  // the most places its scaling allows
      {1.5e20, 200, false, 2 + kMaxPaddedPlaces},
      {-1.234567890123e300, 250, false, 3 + kMaxPaddedPlaces},  // the scaling overflows: "-1.#INF"
      {2.5, INT32_MAX, false, 3 + kMaxPaddedPlaces},             // rounds to "-1.#IND"
  };
  for (const Row& row : rows) {
    CAPTURE(Shown(row.value));
    CAPTURE(row.places);
    std::string text = Formatted(row.value, IntegerArg(row.places), row.grouped);
    CHECK(text.size() == row.expected_length);
    // Strictly less, which leaves room for a terminating zero.
    CHECK(text.size() < kFormatWorkArea);
  }
  // The table checks lengths only; this checks that the digits and separators survive and that the
  // padding is nothing but zeros.
  CHECK(Formatted(-1234567890123.0, IntegerArg(200), true) ==
        "-1,234,567,890,123." + std::string(size_t(kMaxPaddedPlaces), '0'));
}

TEST_CASE("FormatNumber's text is one fresh block that belongs to the caller") {
  // Counted before the call, so blocks already alive elsewhere do not matter. TakeText must run
  // before the last count, since it is what releases the block.
  size_t live = ValueHeapLiveBlocks();
  TypedValue r = Call(FormatNumber, {DoubleArg(2.5), IntegerArg(2), LogicalArg(false)});
  CHECK(ValueHeapLiveBlocks() == live + 1);
  CHECK(TakeText(r) == "2.50");
  CHECK(ValueHeapLiveBlocks() == live);
}
