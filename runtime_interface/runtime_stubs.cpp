/*
 * Each function here makes one indirect call through kRuntimeEntryTable without checking the
 * pointer, so the slots used must be filled before the first call.
 */
#include "runtime_interface/runtime_entries.h"

TypedValue CallLibraryCommandStub(LibraryCommand command, int32_t count, const TypedValue* args) {
  return kRuntimeEntryTable.call_library_command(command, count, args);
}
uint64_t ReadUnitPropertyStub(WindowId w, UnitId u, PropertyIndex p, PropertySubIndex s) {
  return kRuntimeEntryTable.read_unit_property(w, u, p, s);
}
void WriteUnitPropertyStub(WindowId w, UnitId u, PropertyIndex p, PropertySubIndex s, uint32_t low,
                           uint32_t high) {
  // Both halves are uint32_t, so swapping them would still compile; the double 1.0 travels as low
  // 0, high 0x3FF00000.
  kRuntimeEntryTable.write_unit_property(w, u, p, s, low, high);
}
void FreeValueStub(void* value) { kRuntimeEntryTable.free_value(value); }
void RunMessageLoopStub() { kRuntimeEntryTable.run_message_loop(); }
void LoadStartWindowStub(WindowId w) { kRuntimeEntryTable.load_start_window(w); }
// Arguments a caller omits arrive as 0, from the defaults in the header's declaration.
ServiceWord CallRuntimeServiceStub(int32_t number, ServiceWord a, ServiceWord b, ServiceWord c, ServiceWord d) {
  return kRuntimeEntryTable.call_runtime_service(number, a, b, c, d);
}
