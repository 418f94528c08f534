// RoundNumber and RoundHalfAway, the rounding core FormatNumber shares.
#include <cmath>
#include <limits>
#include <string>

#include "form_runtime/library_commands/round_half_away.h"
#include "form_runtime/library_commands/round_number.h"
#include "form_runtime/library_commands/to_text.h"
#include "tests/native/command_test_support.h"

namespace {
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr uint64_t kIndefinite = 0xFFF8000000000000ull;

double ZeroTimesInfinity() {
  volatile double zero = 0.0;
  return zero * kInf;
}
}  // namespace

TEST_CASE("RoundNumber with the places omitted, and ToText of its result") {
  struct Row {
    double value;
    double expected;
    const char* text;
  };
  const Row rows[] = {
      {0.5, 1, "1"},
      {1.5, 2, "2"},
      {2.5, 3, "3"},
      {-2.5, -3, "-3"},
      {0.49999999999, 0, "0"},
      {0.4999999999995, 1, "1"},  // the nudge makes it a half
      {1.499999999998, 1, "1"},
      {1.4999999999995, 2, "2"},
      {-0.3, -0.0, "0"},  // negative zero, written without its sign
      {1245.362, 1245, "1245"},
      {2213.864, 2214, "2214"},
      {16383.4999999999, 16383, "16383"},
      {4503599627370495.5, 4503599627370496.0, "4.50359962737e+015"},
      {1e20, 1e20, "1e+020"},  // from 2^52 on, unchanged
      {kInf, kInf, "1.#INF"},
      {-kInf, -kInf, "-1.#INF"},
      {ZeroTimesInfinity(), FromBits(kIndefinite), "-1.#IND"},
      {-0.0, -0.0, "0"},
  };
  for (const Row& row : rows) {
    CAPTURE(Shown(row.value));
    TypedValue rounded = Call(RoundNumber, {DoubleArg(row.value), NoneArg()});
    CHECK(rounded.type == 0);
    CHECK(Shown(DoubleOf(rounded)) == Shown(row.expected));
    rounded.type = TypeCode(ValueType::Double);  // as the routine sets it before ToText
    CHECK(TakeText(Call(ToText, {rounded})) == row.text);
  }
}

TEST_CASE("RoundHalfAway with places") {
  struct Row {
    double value;
    int32_t places;
    double expected;
  };
  const Row rows[] = {
      {2.5, 0, 3},
      {1.005, 2, 1.01},
      {2.675, 2, 2.68},
      {0.125, 2, 0.13},
      {-0.005, 2, -0.01},
      {-0.001, 2, -0.0},
      {1.0049999999, 2, 1.0},
      {1.004999999999999, 2, 1.01},
      {1234.5, -2, 1200},
      {1250, -2, 1300},
      {-1250, -2, -1300},
      {49, -2, 0},
      {123456789012.345, 2, 123456789012.35},
      {1e307, 2, kInf},  // the scaling overflows
      {1e-320, 2, 0},
      // The 64-bit steps: 3454013 / 10^6 formed in long double and then
      // stored is one unit below the double nearest to 3.454013.
      {3.4540133, 6, 3.4540129999999998},
      {5.4798597, 7, 5.4798597000000004},
      {1.4969943, 7, 1.4969942999999999},
      {0.1, 22, 0.1},
      {1e-23, 23, 1.0000000000000001e-23},  // 10^23 is not a double: the last bit is the steps' own
  };
  for (const Row& row : rows) {
    CAPTURE(Shown(row.value));
    CAPTURE(row.places);
    CHECK(Shown(RoundHalfAway(row.value, row.places)) == Shown(row.expected));
  }
}

TEST_CASE("RoundHalfAway beyond the range of ten's powers") {
  // From 309 places on 10^places is infinite: the steps divide infinity by
  // infinity (or multiply 0 by it), which gives the indefinite not-a-number;
  // a negative value then flips its sign bit.
  struct Row {
    double value;
    int32_t places;
    uint64_t expected_bits;
  };
  const Row rows[] = {
      {2.5, 400, kIndefinite},
      {2.5, -400, kIndefinite},
      {-2.5, 400, kIndefinite & ~0x8000000000000000ull},
      {2.5, INT32_MIN, kIndefinite},
      {2.5, INT32_MAX, kIndefinite},
      {0.0, 400, 0},
  };
  for (const Row& row : rows) {
    CAPTURE(row.places);
    CHECK(Shown(RoundHalfAway(row.value, row.places)) == Shown(FromBits(row.expected_bits)));
  }
}

TEST_CASE("RoundNumber reads its arguments by their words") {
  struct Row {
    const char* name;
    TypedValue value, places;
    double expected;
  };
  TypedValue two_untyped;  // places 2 with a type word of 0: not given
  two_untyped.low = 2;
  const Row rows[] = {
      {"places given", DoubleArg(2.567), IntegerArg(2), 2.57},
      {"places with type 0 count as omitted", DoubleArg(2.567), two_untyped, 3},
      {"the value's type word is not looked at", TypedBits(ValueType::None, Bits(2.5)), NoneArg(), 3},
      {"places under another type word still count", DoubleArg(2.567), TypedBits(ValueType::Double, 1), 2.6},
  };
  for (const Row& row : rows) {
    CAPTURE(row.name);
    CHECK(Shown(DoubleOf(Call(RoundNumber, {row.value, row.places}))) == Shown(row.expected));
  }
}
