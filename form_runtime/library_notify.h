// Telling the program's support libraries of the runtime's start and end.
#pragma once
#include <cstdint>

#include "runtime_interface/program_info.h"

// Calls the notification routine of every support library in the program's
// table that has one, with `code`, `entry` and 0, in the table's order.
void NotifySupportLibraries(const ProgramInfo& info, int32_t code, SystemNotifyEntry entry);
