// The runtime's list of end-of-program routines.
#pragma once

using ExitRoutine = void (*)();

// Appends `routine` unless it is already in the list.
void RegisterExitRoutine(ExitRoutine routine);
// Calls every routine in the order of registration, skipping empty entries,
// then empties the list.
void RunExitRoutines();
// Empties the list without calling anything (a runtime error's road).
void ClearExitRoutines();
int ExitRoutineCount();
