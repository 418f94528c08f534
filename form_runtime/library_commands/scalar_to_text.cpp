#include "form_runtime/library_commands/scalar_to_text.h"

#include "form_runtime/library_commands/decimal_digits.h"
#include "form_runtime/library_commands/float_formats.h"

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
    case ValueType::Integer: return Terminated(WriteSignedDigits(int32_t(value.low), out), out);
    case ValueType::Short: return Terminated(WriteSignedDigits(int16_t(uint16_t(value.low)), out), out);
    case ValueType::Byte: return Terminated(WriteUnsignedDigits(uint8_t(value.low), out), out);
    case ValueType::Int64: return Terminated(WriteSignedDigits(int64_t(ValueBits(value)), out), out);
    default: return 0;
  }
}
