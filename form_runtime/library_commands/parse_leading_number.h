// ParseLeadingNumber: the value of the longest decimal number at the start of
// a text. Every reader of a number from a text goes through it.
//
// The grammar, on bytes and independent of any locale: white space (0x09 to
// 0x0D, 0x20), an optional sign with nothing between it and the mantissa;
// digits with an optional point and more digits, or a point and at least one
// digit; an optional exponent: E, e, D or d, an optional sign, at least one
// digit (without a digit the number ends before the letter). Everything after
// the number is ignored. Bytes of 0x80 and above are never part of a number.
//
// The value is the decimal number rounded to the nearest double (ties to
// even, subnormals included), with its sign: "-0" is negative zero, a value
// beyond the largest double an infinity, one below half the smallest
// subnormal a zero. No digit in the mantissa gives positive zero, even after
// a minus sign. Time and memory are linear in the text: however many digits,
// only the first kExactComparisonDigits can decide a rounding.
//
// Limits: kLargestExponent (5200): the place of the number's first
// significant digit, where the mantissa puts it and the exponent moves it, is
// worked out up to this; a place further out either way counts as 5201 or
// -5201, beyond the range of a double. The exponent alone is never clamped, as
// the mantissa's digits may carry what it takes back.
//
// Examples: "  -12.5e1x" gives -125; "1,5" gives 1; "1e+" gives 1; "-" gives
// +0; "1e-310" gives the subnormal of bits 0x000012688B70E62B; "0.5e99999999999999"
// gives +infinity; "1" and 6000 zeros, then "e-6000", gives 1.
#pragma once
#include <cstdint>

inline constexpr int32_t kLargestExponent = 5200;

// `text` is NUL-terminated.
double ParseLeadingNumber(const char* text);
