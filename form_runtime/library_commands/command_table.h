// CommandTable: the support library's five commands, in the order its
// descriptor lists them. No names are stored: a routine's call names the
// entry itself, and the order is the library's contract.
#pragma once
#include <cstdint>

#include "runtime_interface/library_command.h"

extern const LibraryCommand CommandTable[];
extern const uint32_t kCommandCount;  // 5
