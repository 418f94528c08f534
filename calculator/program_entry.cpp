// The program's start-up routine: its whole life runs inside this one call.
#include "calculator/floating_point_environment.h"
#include "calculator/main_window_ids.h"
#include "runtime_interface/program_info.h"
#include "runtime_interface/program_routines.h"
#include "runtime_interface/runtime_entries.h"

int32_t ProgramEntry() {
  CallRuntimeServiceStub(runtime_service::kInitRuntime);
  // The process started with double precision; every routine runs with 64-bit significands.
  ResetFloatingPointEnvironment();
  InitGlobals();
  CallRuntimeServiceStub(runtime_service::kRegisterExitRoutine, reinterpret_cast<ServiceWord>(&OnProgramEnd));
  LoadStartWindowStub(kMainWindow);
  RunMessageLoopStub();
  return 0;
}

// The program keeps no global state and has nothing to do at its end.
void InitGlobals() {}
void OnProgramEnd() {}
