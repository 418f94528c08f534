/*
 * Finds the window, the unit and the routine bound to the event, then runs it while `source` names
 * the raising unit. Suppression is tested before any lookup, so a suppressed event with an unknown
 * identifier is dropped without an error.
 */
#include "form_runtime/event_delivery.h"

#include "form_runtime/runtime_error.h"
#include "form_runtime/runtime_state.h"
#include "form_runtime/runtime_texts.h"
#include "form_runtime/window_table.h"

namespace {
EventSource source;
}

EventSource CurrentEventSource() { return source; }

void ResetEventDelivery() { source = EventSource{}; }

int32_t DispatchUnitEvent(uint32_t window_id, uint32_t unit_id, int32_t event_index, int32_t, const int32_t*) {
  if (EventSuppressionCount() > 0) return 0;
  WindowEntry* entry = FindWindowEntry(window_id);
  if (!entry) RaiseRuntimeError(runtime_text::kEventWindowNotFound, 0, window_id, 0);
  size_t index = UnitIndexOf(*entry, unit_id);
  if (index == SIZE_MAX) RaiseRuntimeError(runtime_text::kEventUnitNotFound, 0, window_id, unit_id);
  const UnitRecord& record = entry->definition.units[index];
  if (!IsKnownKindWord(record.kind)) RaiseRuntimeError(runtime_text::kEventUnitInvalid, 0, window_id, unit_id);

  ProgramRoutine routine = nullptr;
  for (size_t b = 0; b < record.events.size(); ++b) {
    if (record.events[b].event_index == event_index) {
      routine = entry->routines[index][b];
      // The first match ends the search even when its routine is null, so a later binding of the
      // same index does not run.
      break;
    }
  }
  if (!routine) return 0;

  // A routine may raise another event (a content write); the outer source
  // comes back when the inner delivery ends.
  EventSource outer = source;
  // A unit id of 0 is replaced by the identifier stored in the record found.
  source = EventSource{window_id, unit_id == 0 ? record.unit_id : unit_id};
  routine();
  source = outer;
  return 1;
}
