// The support library's five commands, as the routines name them in their
// calls through CallLibraryCommandStub. Each is a LibraryCommand.
#pragma once
#include <cstdint>

#include "runtime_interface/library_command.h"

void ToNumber(TypedValue* result, int32_t count, const TypedValue* args);      // text (or any value) -> double
void FormatNumber(TypedValue* result, int32_t count, const TypedValue* args);  // double, places, separators -> text
void RoundNumber(TypedValue* result, int32_t count, const TypedValue* args);   // double, places -> double
void ToText(TypedValue* result, int32_t count, const TypedValue* args);        // any value -> text
void Tangent(TypedValue* result, int32_t count, const TypedValue* args);       // radians -> double
