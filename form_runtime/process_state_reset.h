// For tests, which start each case from a fresh process this way.
#pragma once

// Every piece of the runtime's process state back to its start: the shared
// state with the event-suppression count, the window table and the destroyed
// windows, the event source, the exit list, the constant range and the
// recording of property accesses.
void ResetRuntimeProcessState();
