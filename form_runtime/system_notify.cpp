/*
 * Forwards a raise-event notification to the unit event dispatcher and answers any other code with
 * 0.
 */
#include "form_runtime/system_notify.h"

#include "form_runtime/event_delivery.h"

intptr_t SystemNotifyEntryRoutine(int32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t) {
  switch (code) {
    case kNotifyRaiseEvent:
      return DispatchUnitEvent(uint32_t(a), uint32_t(b), int32_t(c), 0, nullptr);
    default:
      return 0;
  }
}
