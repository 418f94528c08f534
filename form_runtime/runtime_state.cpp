#include "form_runtime/runtime_state.h"

namespace {
const ProgramInfo* program_info = nullptr;
RuntimeCopies copies;
bool running = false;
bool ending = false;
}  // namespace

void SetCurrentProgramInfo(const ProgramInfo* info) { program_info = info; }
const ProgramInfo* CurrentProgramInfo() { return program_info; }
RuntimeCopies& Copies() { return copies; }
bool RunningFlag() { return running; }
void SetRunningFlag() { running = true; }
bool RuntimeEnding() { return ending; }
void SetRuntimeEnding() { ending = true; }

void ResetRuntimeState() {
  program_info = nullptr;
  copies = RuntimeCopies{};
  running = false;
  ending = false;
}
