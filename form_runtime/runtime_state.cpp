#include "form_runtime/runtime_state.h"

#include "form_runtime/constant_range.h"
#include "form_runtime/event_delivery.h"
#include "form_runtime/exit_routines.h"
#include "form_runtime/message_loop.h"
#include "form_runtime/property_access.h"
#include "form_runtime/window_table.h"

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

void ResetRuntimeProcessState() {
  ResetRuntimeState();
  ReleaseWindowTable();
  ReleaseDestroyedWindows();
  ResetEventDelivery();
  ClearExitRoutines();
  ClearConstantRange();
  RecordPropertyAccesses(nullptr);
}
