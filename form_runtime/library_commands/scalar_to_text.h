// ScalarToText: the text of a numeric value, the numeric rows of ToText.
//
//   Double           DoubleToText ("%.13g")
//   Float            widened exactly, then the same writer with six digits
//                    ("%.6g": halves away from zero, exponent form from X ≥ 6)
//   Integer, Short   signed decimal digits ("%d")
//   Byte             0 to 255 ("%u")
//   Int64            signed decimal digits
//
// Limits: at most kNumberTextLimit (20) characters, as in
// "-9223372036854775808"; the area needs kNumberTextArea bytes.
//
// Examples: a Short of 0xFFFF gives "-1"; the Float 0.1f
// (0.100000001490116…) gives "0.1"; the Float 1234567.0f gives "1.23457e+006".
#pragma once
#include <cstddef>

#include "form_runtime/library_commands/double_to_text.h"
#include "runtime_interface/typed_value.h"

// Writes the text and a NUL into `out` and returns its length; a value of
// any other type writes nothing and gives 0.
size_t ScalarToText(const TypedValue& value, char* out);
