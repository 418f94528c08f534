// The runtime's application object: the process's start and end around the
// program's entry.
#pragma once
#include <cstdint>

#include "runtime_interface/program_info.h"

// Records the program's link data, installs the provider defaults for one
// provider and calls `entry` once. An entry result of 0 means no message loop
// of the application's own: the end step runs at once. Gives the process's
// exit code (0).
int RunRuntimeApp(const ProgramInfo& info, int32_t (*entry)());
