// The routines' own arithmetic: each step is formed with a 64-bit
// significand (the x87 double-extended type) and rounded to double exactly
// where the calculation says. The start-up routine sets the x87 unit to
// 64-bit precision, so long double operations really carry 64 bits.
#pragma once
#include <cfloat>

static_assert(LDBL_MANT_DIG == 64, "long double must be the x87 double-extended type");
static_assert(DBL_MANT_DIG == 53);

using Extended = long double;

// a * b with a 64-bit significand, then rounded to double.
inline double ProductToDouble(double a, double b) { return double(Extended(a) * Extended(b)); }
// a + b likewise.
inline double SumToDouble(double a, double b) { return double(Extended(a) + Extended(b)); }
