/*
 * Moves values between the main window's units and doubles by way of text. A read fetches a text
 * property, lets the library convert it and frees the text. A write formats the double through
 * library commands and passes the new text to WriteCaption, which stores it and frees it. Nothing
 * is kept between calls.
 */
#include "calculator/unit_values.h"

#include "calculator/main_window_ids.h"
#include "runtime_interface/constant_area.h"
#include "runtime_interface/library_commands.h"
#include "runtime_interface/runtime_entries.h"

namespace {

// Writes a fresh text as the label's caption, then releases it.
void WriteCaption(UnitId label, const TypedValue& text_result) {
  const char* text = TextOf(text_result);
  WriteUnitPropertyStub(kMainWindow, label, property::kLabelCaption, kWholeValue, text_result.low, text_result.high);
  if (text) FreeValueStub(const_cast<char*>(text));
}

}  // namespace

double ReadNumber(UnitId unit, PropertyIndex index) {
  const char* text = TextAtBits(ReadUnitPropertyStub(kMainWindow, unit, index, kWholeValue));
  TypedValue arg = TextArg(text ? text : &kConstantArea.empty_text);
  TypedValue number = CallLibraryCommandStub(ToNumber, 1, &arg);
  // Freed only after the conversion, because the argument points into this text. The null test
  // also keeps the constant area's text, used as the substitute, from being released.
  if (text) FreeValueStub(const_cast<char*>(text));
  return DoubleOf(number);
}

int32_t ReadSelection(UnitId unit) {
  // Only the low 32 bits count, so 0xFFFFFFFF becomes -1.
  return int32_t(uint32_t(ReadUnitPropertyStub(kMainWindow, unit, property::kComboBoxCurrentSelection, kWholeValue)));
}

void WriteWholeNumber(UnitId label, double value) {
  TypedValue round_args[2] = {DoubleArg(value), NoneArg()};
  TypedValue rounded = CallLibraryCommandStub(RoundNumber, 2, round_args);
  // The result's own type word is 0: the routine names the type itself.
  rounded.type = TypeCode(ValueType::Double);
  WriteCaption(label, CallLibraryCommandStub(ToText, 1, &rounded));
}

void WriteTwoDecimals(UnitId label, double value) {
  TypedValue args[3] = {DoubleArg(value), IntegerArg(2), LogicalArg(false)};
  WriteCaption(label, CallLibraryCommandStub(FormatNumber, 3, args));
}

double TangentOf(double radians) {
  TypedValue arg = DoubleArg(radians);
  return DoubleOf(CallLibraryCommandStub(Tangent, 1, &arg));
}
