#include "form_runtime/runtime_app.h"

#include "form_runtime/providers.h"
#include "form_runtime/runtime_end.h"
#include "form_runtime/runtime_state.h"

int RunRuntimeApp(const ProgramInfo& info, int32_t (*entry)()) {
  SetCurrentProgramInfo(&info);
  InstallProviderDefaults(1);
  entry();
  // The entry's result only tells the application not to run a loop of its
  // own; the process ends with the last quit message's code, 0.
  RunRuntimeEndStep();
  return 0;
}
