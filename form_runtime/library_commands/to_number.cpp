/*
 * Turns one argument into a double by a switch on its type code, with `number` carrying the
 * outcome to a single store at the end. Text is first converted into a local buffer and parsed
 * from there, while a double bypasses `number` altogether.
 */
#include "form_runtime/library_commands/to_number.h"

#include "form_runtime/library_commands/byte_buffer.h"
#include "form_runtime/library_commands/convert_full_width_text.h"
#include "form_runtime/library_commands/float_formats.h"
#include "form_runtime/library_commands/integer_value.h"
#include "form_runtime/library_commands/parse_leading_number.h"

namespace {
double TextToNumber(const char* text) {
  ByteBuffer work;
  ConvertFullWidthText(text ? text : "", work, false);
  return ParseLeadingNumber(work.data());
}
}  // namespace

void ToNumber(TypedValue* result, int32_t, const TypedValue* args) {
  const TypedValue& v = args[0];
  double number = 0.0;
  switch (ValueType(v.type)) {
    case ValueType::Text: number = TextToNumber(TextOf(v)); break;
    case ValueType::Double:
      // Through the bits, so that a signalling not-a-number stays as it is.
      SetValueBits(*result, ValueBits(v));
      return;
    case ValueType::Float: number = WidenFloatBits(v.low); break;
    case ValueType::Integer:
    case ValueType::Logical:
    case ValueType::Short:
    case ValueType::Byte:
    case ValueType::Int64: number = double(IntegerOf(v)); break;
    // Read without IntegerOf, whose default case is signed: 0x80000000 gives 2147483648 here, not
    // -2147483648.
    case ValueType::RoutinePointer: number = v.low; break;
    default: break;
  }
  SetDouble(*result, number);
}
