/*
 * Holds the shared variables behind small accessors. Suppression is a count, so raises can nest:
 * after two raises and one lower, events are still off.
 */
#include "form_runtime/runtime_state.h"

namespace {
const ProgramInfo* program_info = nullptr;
RuntimeCopies copies;
bool running = false;
int suppression = 0;
}  // namespace

void SetCurrentProgramInfo(const ProgramInfo* info) { program_info = info; }
const ProgramInfo* CurrentProgramInfo() { return program_info; }
RuntimeCopies& Copies() { return copies; }
bool RunningFlag() { return running; }
void SetRunningFlag() { running = true; }

void RaiseEventSuppression() { ++suppression; }
void LowerEventSuppression() {
  // Below 0 a later raise would have no effect: from -1 it would only reach 0.
  if (suppression > 0) --suppression;
}
int EventSuppressionCount() { return suppression; }

void ResetRuntimeState() {
  program_info = nullptr;
  copies = RuntimeCopies{};
  running = false;
  suppression = 0;
}
