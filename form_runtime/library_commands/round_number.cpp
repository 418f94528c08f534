/*
 * Adapts the command's argument array to RoundHalfAway, which does all the arithmetic, and stores
 * the double it returns.
 */
#include "form_runtime/library_commands/round_number.h"

#include "form_runtime/library_commands/round_half_away.h"

void RoundNumber(TypedValue* result, int32_t, const TypedValue* args) {
  int32_t places = args[1].type != 0 ? int32_t(args[1].low) : 0;
  SetDouble(*result, RoundHalfAway(DoubleOf(args[0]), places));
}
