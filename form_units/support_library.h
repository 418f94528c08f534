// The runtime's support library: its command table, and the notification
// routine through which it learns the runtime's system-notification entry.
// Units raise their events through that entry.
#pragma once
#include <cstdint>

#include "runtime_interface/program_info.h"
#include "runtime_interface/support_library.h"

void LibraryNotify(int32_t code, SystemNotifyEntry entry, intptr_t arg);

// Raises `event_index` of the unit. 1 when a routine ran; 0 when it was
// dropped, and also before the runtime has handed over its entry.
int32_t RaiseUnitEvent(uint32_t window_id, uint32_t unit_id, int32_t event_index);
