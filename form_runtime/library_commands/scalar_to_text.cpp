/*
 * Picks a digit writer by the value's type code and passes back the length it wrote, with the
 * integer types sharing one path.
 */
#include "form_runtime/library_commands/scalar_to_text.h"

#include "form_runtime/library_commands/decimal_digits.h"
#include "form_runtime/library_commands/float_formats.h"
#include "form_runtime/library_commands/integer_value.h"

namespace {
constexpr int kFloatTextDigits = 6;

size_t Terminated(size_t length, char* out) {
  out[length] = '\0';
  return length;
}
}  // namespace

size_t ScalarToText(const TypedValue& value, char* out) {
  switch (ValueType(value.type)) {
    case ValueType::Double: return DoubleToText(DoubleOf(value), out);
    case ValueType::Float: return WriteSignificantText(WidenFloatBits(value.low), kFloatTextDigits, out);
    case ValueType::Integer:
    case ValueType::Short:
    case ValueType::Byte:
    // IntegerOf has already applied each type's width and sign, so one signed writer serves all
    // four; Terminated then adds the NUL.
    case ValueType::Int64: return Terminated(WriteSignedDigits(IntegerOf(value), out), out);
    default: return 0;
  }
}
