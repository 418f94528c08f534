// Process-wide state of the runtime that several steps share.
#pragma once
#include <cstdint>

#include "runtime_interface/program_info.h"

// The program's link data, recorded before the program's entry runs.
void SetCurrentProgramInfo(const ProgramInfo* info);
const ProgramInfo* CurrentProgramInfo();

// Copies of ProgramInfo's first words, made by InitRuntime.
struct RuntimeCopies {
  uint32_t program_kind = 0;
  uint32_t reserved = 0;
  uint32_t next_identifier_number = 0;  // identifiers of objects made while running start here
};
RuntimeCopies& Copies();

// Set by RunMessageLoop; never cleared.
bool RunningFlag();
void SetRunningFlag();

// Set by the end step.
bool RuntimeEnding();
void SetRuntimeEnding();

// Resets everything above.
void ResetRuntimeState();
// Every piece of the runtime's process state back to its start: the state
// above, the window table, event delivery, the exit list, the constant range,
// the recording of property accesses. Tests start each case from a fresh
// process this way.
void ResetRuntimeProcessState();
