// DoubleToText: a double's "%.13g" text, written exactly and without any
// locale: the number writer under ToText and FormatNumber.
//
//   zero of either sign                       "0"
//   infinities                                "1.#INF", "-1.#INF"
//   the not-a-number of invalid operations    "-1.#IND" (sign and quiet bit set, the
//                                             rest of the fraction 0)
//   other quiet / signalling not-a-numbers    "1.#QNAN" / "1.#SNAN", "-" in front when
//                                             the sign bit is set
//   any other value: its exact decimal value rounded to 17 significant
//   digits halves up, then to 13 halves up; written plain when its first
//   digit's place X is -4..12, else as d.dddddddddddde±XXX (at least three
//   exponent digits); trailing zeros after the point and a bare point are
//   removed; "-" in front of a negative value.
//
// Limits: kNumberTextLimit (20) characters at most, as in
// "-1.234567890123e-308"; an output area needs kNumberTextArea bytes.
//
// Examples: 1e15 gives "1e+015"; 1234567890122.5 gives "1234567890123" (the
// half goes up); 9999999999999.5 gives "1e+013"; 1.234e-5 gives "1.234e-005";
// negative zero gives "0".
#pragma once
#include <cstddef>

inline constexpr size_t kNumberTextLimit = 20;
inline constexpr size_t kNumberTextArea = kNumberTextLimit + 1;

// Writes the text and a NUL into `out`; returns the text's length.
size_t DoubleToText(double x, char* out);

// The same writer with `significant` digits (1 to 17) in place of 13: the
// exponent form begins at X ≥ significant. ToText of a float uses 6 ("%.6g").
size_t WriteSignificantText(double x, int significant, char* out);
