// Tangent: correctly rounded on both builds, over the whole range of doubles.
#include <cmath>
#include <limits>

#include "form_runtime/library_commands/tangent.h"
#include "tests/native/command_test_support.h"

namespace {
constexpr double kInf = std::numeric_limits<double>::infinity();
}

TEST_CASE("Tangent of the screen-size routine's two angles") {
  TypedValue near_angle = Call(Tangent, {DoubleArg(0.26166666666666666)});
  TypedValue far_angle = Call(Tangent, {DoubleArg(0.3488888888888889)});
  CHECK(near_angle.type == 0);
  CHECK(Shown(DoubleOf(near_angle)) == Shown(0.2678069474078098));
  CHECK(Shown(DoubleOf(far_angle)) == Shown(0.36376984280336827));
}

TEST_CASE("TangentOfRadians: the double nearest to the true tangent") {
  // Expected values: the tangent worked out to thousands of bits, then
  // rounded to the nearest double.
  struct Row {
    double angle;
    double expected;
  };
  const Row rows[] = {
      {0.5, 0.5463024898437905},
      {-0.5, -0.5463024898437905},
      {1.0, 1.5574077246549023},
      {0.7853981633974483, 0.9999999999999999},  // just below π/4: no reduction
      {0.7853981633974484, 1.0000000000000002},  // just above: one quarter turn back
      {1.5707963267948966, 1.633123935319537e16},
      {-1.5707963267948966, -1.633123935319537e16},
      {3.141592653589793, -1.2246467991473532e-16},
      {2.0, -2.185039863261519},
      {10.0, 0.6483608274590866},
      {100.0, -0.5872139151569291},
      {-1000.5, -10.249260786837313},
      {1e6, -0.373624453987599},
      {1e22, -1.6287782256068988},
      {0x1p60, 1.4918373962705977},
      // The double closest to a multiple of π/2 there is: 2^-61 away from it.
      {6381956970095103 * 0x1p797, -2.133485385753704e18},
      {std::numeric_limits<double>::max(), -0.004962015874444895},
      {0x1p-27, 0x1p-27},
      {1e-5, 1.0000000000333334e-05},
      {1e-300, 1e-300},
      {std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::denorm_min()},
  };
  for (const Row& row : rows) {
    CAPTURE(Shown(row.angle));
    CHECK(Shown(TangentOfRadians(row.angle)) == Shown(row.expected));
  }
}

TEST_CASE("TangentOfRadians of zeros, infinities and not-a-numbers") {
  struct Row {
    const char* name;
    uint64_t angle_bits, expected_bits;
  };
  const Row rows[] = {
      {"zero", 0, 0},
      {"negative zero", 0x8000000000000000ull, 0x8000000000000000ull},
      {"infinity", Bits(kInf), 0xFFF8000000000000ull},
      {"-infinity", Bits(-kInf), 0xFFF8000000000000ull},
      {"a quiet NaN comes back", 0x7FF8000000000123ull, 0x7FF8000000000123ull},
      {"a signalling NaN comes back quiet", 0xFFF0000000000001ull, 0xFFF8000000000001ull},
  };
  for (const Row& row : rows) {
    CAPTURE(row.name);
    CHECK(Shown(TangentOfRadians(FromBits(row.angle_bits))) == Shown(FromBits(row.expected_bits)));
  }
}
