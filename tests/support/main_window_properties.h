// MainWindow's unit properties read and written the way the routines do,
// through the runtime's property access with the whole value: the in-memory
// and the Win32 window of the tests share them.
#pragma once
#include <cstdint>
#include <string>

#include "runtime_interface/identifiers.h"

class MainWindowProperties {
 public:
  // The fresh copy a text read hands over (null for an empty text); the
  // caller releases it with FreeValue.
  static char* TextCopy(UnitId unit_id, PropertyIndex index);
  // The text as a string, its copy released here.
  static std::string ReadText(UnitId unit_id, PropertyIndex index);
  static int32_t ReadInteger(UnitId unit_id, PropertyIndex index);
  // Null writes no text.
  static void WriteText(UnitId unit_id, PropertyIndex index, const char* text);
};
