// ToNumber (command 0): any value as a double.
//
// By the argument's type: a text, its leading number after the full-width
// conversion (ConvertFullWidthText, then ParseLeadingNumber; a missing text
// counts as empty); a double, its bits unchanged; a float, widened exactly;
// Integer, Short and Logical, as signed integers of their width; Byte and
// RoutinePointer, unsigned; Int64, rounded to the nearest double. Every other
// type (none, date-time, byte set, arrays, unknown codes) gives +0.
//
// Examples: the text "８０ｍｍ" gives 80; a Short of 0xFFFF gives -1; a
// DateTime gives 0.
#pragma once
#include "runtime_interface/library_commands.h"  // declares ToNumber
