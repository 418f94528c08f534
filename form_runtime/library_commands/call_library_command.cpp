/*
 * Has the command fill a zeroed local result, then returns it by value.
 */
#include "form_runtime/library_commands/call_library_command.h"

TypedValue CallLibraryCommand(LibraryCommand command, int32_t count, const TypedValue* args) {
  TypedValue result{0, 0, 0};
  command(&result, count, args);
  return result;
}
