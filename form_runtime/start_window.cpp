#include "form_runtime/start_window.h"

#include "form_runtime/event_delivery.h"
#include "form_runtime/runtime_error.h"
#include "form_runtime/runtime_state.h"
#include "form_runtime/runtime_texts.h"
#include "form_runtime/unit_events.h"
#include "form_runtime/window_object.h"
#include "form_runtime/window_platform.h"
#include "form_runtime/window_table.h"

namespace {
bool StillExists(WindowEntry& entry) { return entry.window && entry.window->PlatformWindowExists(); }
}  // namespace

void LoadStartWindow(WindowId window_id) {
  WindowEntry* entry = FindWindowEntry(window_id);
  if (!entry) RaiseRuntimeError(runtime_text::kStartWindowFailed, 0, window_id, 0);

  // The units receive their sizes, captions, contents and selections with
  // events held back, so no routine runs while the window is built.
  RaiseEventSuppression();
  entry->window = std::make_unique<WindowObject>(entry->definition);
  bool created = entry->window->MakeUnits() && Platform().CreateWindowControls(*entry->window);
  LowerEventSuppression();
  if (!created) RaiseRuntimeError(runtime_text::kStartWindowFailed, 0, window_id, 0);

  // The window tells of its load, and of its first place and size.
  for (EventIndex event : {window_event::kLoaded, window_event::kMoved, window_event::kResized})
    if (StillExists(*entry)) DispatchUnitEvent(window_id, 0, event, 0, nullptr);

  if (StillExists(*entry) && (entry->definition.units[0].flags & kUnitVisible))
    Platform().ShowWindow(*entry->window);
}
