// CallLibraryCommand: the one call through which routines reach a library
// command (through the entry table's entry 3 and CallLibraryCommandStub).
//
// The result starts as three zero words, so what the command leaves unwritten
// stays 0: the type word always, the high word after a text on a 32-bit
// build. The arguments stay the caller's; a text that comes back is a fresh
// value-heap text owned by the caller.
//
// Example: CallLibraryCommand(ToNumber, 1, {TextArg("80mm")}) gives the
// double 80 in the value words and type 0.
#pragma once
#include <cstdint>

#include "runtime_interface/library_command.h"

TypedValue CallLibraryCommand(LibraryCommand command, int32_t count, const TypedValue* args);
