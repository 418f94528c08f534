// FormatNumber (command 1): a double rounded and written with a number of
// decimals, as a fresh text of the value heap owned by the caller.
//
// Arguments, by position: 1, the value (a double, whatever its type word);
// 2, the places, a signed 32-bit integer in the low word, given exactly when
// its type word is not 0; 3, the thousands-separator switch, on exactly when
// its low word is 1.
//   1. With places given, the value becomes RoundHalfAway(value, places).
//   2. Its DoubleToText text goes into a work area of kFormatWorkArea bytes.
//   3. With places given and > 0: no "." in the text, append "." and that
//      many zeros; else append zeros until that many characters follow the
//      first "." (an exponent part counts; nothing is removed).
//   4. With the switch on, when everything after an optional "-" is digits
//      and ".", put a "," before each group of three digits left of the
//      point that has a digit in front of it.
//
// Limits: kFormatWorkArea (200) bytes, NUL included. A DoubleToText text has
// at most 20 characters, so with kMaxPaddedPlaces (180) places the padded and
// grouped text always fits. More places still round at the given number,
// but pad only to kMaxPaddedPlaces: the text never outgrows the area.
//
// Examples (places 2, switch off unless said): 2.5 gives "2.50"; 1.005 gives
// "1.01"; 1e20 gives "1e+020.00"; 1.5e13 gives "1.5e+013"; 1234567.891 with
// the switch on gives "1,234,567.89"; 0.1 with 20 places gives
// "0.10000000000000000000".
#pragma once
#include <cstddef>
#include <cstdint>

#include "runtime_interface/library_commands.h"  // declares FormatNumber

inline constexpr size_t kFormatWorkArea = 200;
inline constexpr int32_t kMaxPaddedPlaces = 180;
