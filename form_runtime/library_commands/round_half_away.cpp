#include "form_runtime/library_commands/round_half_away.h"

#include <cmath>

#include "form_runtime/library_commands/exact_decimal.h"
#include "form_runtime/library_commands/float_formats.h"

namespace {
// Each product, quotient and sum goes through long double and is then
// stored as a double: two roundings, as the routines' environment does them.
double Times(double a, double b) { return double((long double)a * (long double)b); }
double Over(double a, double b) { return double((long double)a / (long double)b); }
double Plus(double a, double b) { return double((long double)a + (long double)b); }
}  // namespace

double RoundHalfAway(double value, int32_t places) {
  if (value == 0 || std::isnan(value)) return value;
  bool negative = value < 0;
  double a = std::fabs(value);
  double scale = places == 0 ? 1.0 : NearestPowerOfTen(places < 0 ? -int64_t(places) : int64_t(places));
  double s = places > 0 ? Times(a, scale) : places < 0 ? Over(a, scale) : a;
  double t = Plus(s, kRoundingNudge);
  double i = std::trunc(t);
  double f = std::isinf(t) ? 0.0 : t - i;  // exact
  if (f >= 0.5) i += 1;
  double r = places > 0 ? Over(i, scale) : places < 0 ? Times(i, scale) : i;
  return negative ? -r : r;
}
