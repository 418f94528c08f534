// The runtime's system-notification entry: the one road by which a support
// library's units report to the runtime. A library receives it when the
// runtime starts (kLibraryNotifyStart) and raises its units' events through it.
#pragma once
#include <cstdint>

// Codes a unit passes to the entry.
inline constexpr int32_t kNotifyRaiseEvent = 1;  // a: window id, b: unit id, c: event index; gives 1 when a routine ran

intptr_t SystemNotifyEntryRoutine(int32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
