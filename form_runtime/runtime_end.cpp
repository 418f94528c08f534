/*
 * Shuts the runtime down in a fixed order: events are suppressed before the windows go, so that
 * their release runs no handlers, and the platform's resources go last.
 */
#include "form_runtime/runtime_end.h"

#include "form_runtime/exit_routines.h"
#include "form_runtime/library_notify.h"
#include "form_runtime/message_loop.h"
#include "form_runtime/runtime_state.h"
#include "form_runtime/window_platform.h"
#include "form_runtime/window_table.h"

void RunRuntimeEndStep() {
  RaiseEventSuppression();
  ReleaseWindowTable();
  ReleaseDestroyedWindows();
  RunExitRoutines();
  if (const ProgramInfo* info = CurrentProgramInfo()) NotifySupportLibraries(*info, kLibraryNotifyEnd, nullptr);
  Platform().ReleaseResources();
}
