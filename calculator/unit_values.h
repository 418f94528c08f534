// The read and write patterns through which the routines move every value
// between a unit and a number. Each releases the runtime text it was given
// before it returns, so a routine holds at most one runtime text at a time.
#pragma once
#include <cstdint>

#include "runtime_interface/identifiers.h"

// The unit's text property read as a number: a read that gives no text
// converts the constant area's empty text (0), and the text read is released.
double ReadNumber(UnitId unit, PropertyIndex index);
// ComboBox::CurrentSelection of the unit, compared unconverted; -1 for none.
int32_t ReadSelection(UnitId unit);
// Writes ToText(RoundNumber(value)) as the label's caption: a whole number.
void WriteWholeNumber(UnitId label, double value);
// Writes FormatNumber(value, 2, no separators) as the label's caption.
void WriteTwoDecimals(UnitId label, double value);
// Library commands on one double.
double TangentOf(double radians);
