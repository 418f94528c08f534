/*
 * Reads and writes MainWindow's properties through the runtime's calls, which pass raw bits, and
 * turns these into strings and integers.
 */
#include "tests/support/main_window_properties.h"

#include "calculator/main_window_ids.h"
#include "form_runtime/property_access.h"
#include "runtime_interface/typed_value.h"

char* MainWindowProperties::TextCopy(UnitId unit_id, PropertyIndex index) {
  return const_cast<char*>(TextAtBits(ReadUnitProperty(kMainWindow, unit_id, index, kWholeValue)));
}

std::string MainWindowProperties::ReadText(UnitId unit_id, PropertyIndex index) {
  char* copy = TextCopy(unit_id, index);
  // A std::string can't be built from null; the bytes are copied before FreeValue releases them.
  std::string text = copy ? std::string(copy) : std::string();
  FreeValue(copy);
  return text;
}

int32_t MainWindowProperties::ReadInteger(UnitId unit_id, PropertyIndex index) {
  // Keeps the low 32 bits, so 0xFFFFFFFF reads as -1.
  return int32_t(uint32_t(ReadUnitProperty(kMainWindow, unit_id, index, kWholeValue)));
}

void MainWindowProperties::WriteText(UnitId unit_id, PropertyIndex index, const char* text) {
  TypedValue value = TextArg(text);
  WriteUnitProperty(kMainWindow, unit_id, index, kWholeValue, value.low, value.high);
}
