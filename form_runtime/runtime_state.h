// Process-wide state of the runtime that several steps share. It sits below
// every step: nothing here calls back into the runtime.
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

// The event-suppression count: while it is 1 or more every event is dropped,
// not queued. A window's load raises and lowers it; a runtime error and the
// end step raise it for good.
void RaiseEventSuppression();
void LowerEventSuppression();  // never below 0
int EventSuppressionCount();

// Everything above back to its start.
void ResetRuntimeState();
