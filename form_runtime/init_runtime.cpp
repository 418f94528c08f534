/*
 * Brings the runtime up from the program's link data in a fixed order. Support libraries are told
 * of the start once the providers and the constant range are in place, and before the window
 * definitions are read. Handler offsets come last, because the routines they resolve to are stored
 * in the window table's entries.
 */
#include "form_runtime/init_runtime.h"

#include <span>

#include "form_runtime/allocation_failure.h"
#include "form_runtime/constant_range.h"
#include "form_runtime/library_notify.h"
#include "form_runtime/providers.h"
#include "form_runtime/runtime_error.h"
#include "form_runtime/runtime_state.h"
#include "form_runtime/runtime_texts.h"
#include "form_runtime/system_notify.h"
#include "form_runtime/value_heap.h"
#include "form_runtime/window_platform.h"
#include "form_runtime/window_table.h"

namespace {

// A handler offset counts from CodeStart: -1 is no routine, and any offset
// the code map does not hold resolves to none as well.
ProgramRoutine ResolveOffset(const CodeMap* code, int32_t offset) {
  if (offset == -1 || !code) return nullptr;
  for (uint32_t i = 0; i < code->count; ++i)
    if (code->entries[i].offset == offset) return code->entries[i].routine;
  return nullptr;
}

// Fills `routines[u][b]` in parallel with the stored bindings; DispatchUnitEvent later reads it
// with the same two positions. The rows must already have that shape, since nothing is resized
// here.
void ResolveHandlers(const CodeMap* code) {
  for (WindowEntry& entry : WindowTableEntries()) {
    const auto& units = entry.definition.units;
    for (size_t u = 0; u < units.size(); ++u)
      for (size_t b = 0; b < units[u].events.size(); ++b)
        entry.routines[u][b] = ResolveOffset(code, units[u].events[b].handler_offset);
  }
}

}  // namespace

void InitRuntime() {
  // First, so that every allocation from here on fails the runtime's way.
  SetValueHeapFailureHandler(ReportAllocationFailure);
  const ProgramInfo& info = *CurrentProgramInfo();
  Copies().program_kind = info.program_kind;
  Copies().reserved = info.reserved;
  // A last number of 0x00010108 gives 0x00010109 here.
  Copies().next_identifier_number = info.last_identifier_number + 1;

  Platform().MakeProgramFolderCurrent();
  InstallProviderDefaults(kProviderCount);

  if (info.constant_area_size != 0) RegisterConstantRange(info.constant_area, info.constant_area_size);

  NotifySupportLibraries(info, kLibraryNotifyStart, &SystemNotifyEntryRoutine);

  // A size of 0 skips the parsing, so a program without window definitions starts without an
  // error.
  if (info.form_data_size != 0) {
    FormData data;
    if (!ReadFormData(std::span<const uint8_t>(info.form_data, info.form_data_size), data))
      RaiseRuntimeError(runtime_text::kFormDataUnreadable, 0, 0, 0);
    FillWindowTable(std::move(data));
  }
  ResolveHandlers(info.code_start);
}
