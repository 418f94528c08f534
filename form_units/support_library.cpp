/*
 * Sends unit events through the entry that LibraryNotify stores at the start code and clears at
 * the end code; without one, RaiseUnitEvent returns 0 and calls nothing.
 */
#include "form_units/support_library.h"

#include "form_runtime/library_commands/command_table.h"
#include "form_runtime/system_notify.h"

namespace {
SystemNotifyEntry notify_entry = nullptr;
}

extern const LibraryDescriptor kSupportLibrary = {CommandTable, kCommandCount, LibraryNotify};

void LibraryNotify(int32_t code, SystemNotifyEntry entry, intptr_t) {
  if (code == kLibraryNotifyStart) notify_entry = entry;
  if (code == kLibraryNotifyEnd) notify_entry = nullptr;
}

int32_t RaiseUnitEvent(uint32_t window_id, uint32_t unit_id, int32_t event_index) {
  if (!notify_entry) return 0;
  return int32_t(notify_entry(kNotifyRaiseEvent, intptr_t(window_id), intptr_t(unit_id), event_index, 0));
}
