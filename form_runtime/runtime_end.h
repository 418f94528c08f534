// The runtime's end step, run once the program's entry has returned (code 0)
// and after a runtime error's report (-1): suppress events, drop idle work,
// release the window definitions, run the end-of-program routines, then
// release what the runtime still holds. Safe to run more than once.
#pragma once

void RunRuntimeEndStep();
