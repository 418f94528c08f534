// The runtime's support library, as the program's link data lists it: the
// command table through which routines reach the library commands, and the
// routine that is told of the runtime's start and end. The runtime's units
// define it; the program names it and nothing else of them.
#pragma once
#include "runtime_interface/program_info.h"

extern const LibraryDescriptor kSupportLibrary;
