// Event delivery: from a unit's raise to the routine bound to it.
#pragma once
#include <cstdint>

// The unit whose event is being delivered; both 0 outside a delivery.
struct EventSource {
  uint32_t window_id = 0;
  uint32_t unit_id = 0;
};
EventSource CurrentEventSource();
// No event source, as at process start (tests).
void ResetEventDelivery();

// Delivers event `event_index` of the unit to the first binding of that index
// in its record's stored order. 1 when a routine ran, 0 when the event was
// dropped (suppressed, unbound, or bound to no routine). An unknown window or
// unit, or a kind that cannot raise events, is a runtime error.
int32_t DispatchUnitEvent(uint32_t window_id, uint32_t unit_id, int32_t event_index, int32_t arg_count,
                          const int32_t* args);
