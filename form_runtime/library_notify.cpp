/*
 * Walks the program's library table once, passing over empty slots and libraries without a
 * notification routine.
 */
#include "form_runtime/library_notify.h"

void NotifySupportLibraries(const ProgramInfo& info, int32_t code, SystemNotifyEntry entry) {
  for (uint32_t i = 0; i < info.support_library_count; ++i) {
    const LibraryDescriptor* lib = info.support_libraries[i];
    if (lib && lib->notify) lib->notify(code, entry, 0);
  }
}
