// Tangent (command 4): the tangent of argument 1, an angle in radians (a
// double, whatever its type word).
//
// TangentOfRadians is computed in integers alone, so it gives the same bits on every
// build whatever the floating-point unit's state: the angle is reduced by π/2
// exactly (with 1280 bits of 2/π, enough for every finite double), and tan
// of the remainder is sin/cos from their series in 128-bit fixed point; the
// result is that ratio rounded once to the nearest double, correct to the
// last bit except where the true tangent lies within about 2^-120 of a
// halfway point between two doubles.
//
// Zero gives zero of its sign; an infinity gives the not-a-number of invalid
// operations; a not-a-number comes back quiet.
//
// Examples: 0.26166666666666666 gives 0.2678069474078098;
// 0.3488888888888889 gives 0.36376984280336827; 1e22 gives
// -1.6287782256068988.
#pragma once
#include "runtime_interface/library_commands.h"  // declares Tangent

double TangentOfRadians(double angle);
