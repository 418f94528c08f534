#include "form_runtime/runtime_end.h"

#include "form_runtime/exit_routines.h"
#include "form_runtime/message_loop.h"
#include "form_runtime/runtime_state.h"
#include "form_runtime/window_platform.h"
#include "form_runtime/window_table.h"

void RunRuntimeEndStep() {
  RaiseEventSuppression();
  ReleaseWindowTable();
  ReleaseDestroyedWindows();
  RunExitRoutines();
  if (const ProgramInfo* info = CurrentProgramInfo()) {
    for (uint32_t i = 0; i < info->support_library_count; ++i) {
      const LibraryDescriptor* lib = info->support_libraries[i];
      if (lib && lib->notify) lib->notify(kLibraryNotifyEnd, nullptr, 0);
    }
  }
  Platform().ReleaseResources();
}
