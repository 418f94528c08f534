// RoundNumber (command 2): RoundHalfAway of argument 1 (a double, whatever
// its type word) to the places of argument 2, a signed 32-bit integer in the
// low word, given exactly when its type word is not 0 (omitted means 0).
//
// Example: 2.5 with places omitted gives 3; 1245.362 gives 1245.
#pragma once
#include "runtime_interface/library_commands.h"  // declares RoundNumber
