/*
 * Puts process-wide variables back by calling the reset of each module that owns some. New state
 * of this kind needs its call here too, or it carries over from one test to the next.
 */
#include "form_runtime/process_state_reset.h"

#include "form_runtime/constant_range.h"
#include "form_runtime/event_delivery.h"
#include "form_runtime/exit_routines.h"
#include "form_runtime/message_loop.h"
#include "form_runtime/property_access.h"
#include "form_runtime/runtime_state.h"
#include "form_runtime/window_table.h"

void ResetRuntimeProcessState() {
  ResetRuntimeState();
  ReleaseWindowTable();
  ReleaseDestroyedWindows();
  ResetEventDelivery();
  ClearExitRoutines();
  ClearConstantRange();
  RecordPropertyAccesses(nullptr);
}
