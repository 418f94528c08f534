// The runtime's thirteen entry points, in their fixed order, and the program's
// stubs for the ones it uses. The program's code reaches the runtime through
// these stubs and no other way.
#pragma once
#include <cstdint>

#include "runtime_interface/identifiers.h"
#include "runtime_interface/library_command.h"
#include "runtime_interface/typed_value.h"

using ServiceWord = uintptr_t;

struct RuntimeEntryTable {
  void (*raise_error_by_number)(int32_t number, WindowId, UnitId);                              // 0
  uint64_t (*call_external_routine)(int32_t number, int32_t count, const TypedValue* args);     // 1
  TypedValue (*call_command)(LibraryCommand, int32_t count, const TypedValue* args);           // 2
  TypedValue (*call_library_command)(LibraryCommand, int32_t count, const TypedValue* args);   // 3
  uint64_t (*read_unit_property)(WindowId, UnitId, PropertyIndex, PropertySubIndex);           // 4
  void (*write_unit_property)(WindowId, UnitId, PropertyIndex, PropertySubIndex, uint32_t low,
                              uint32_t high);                                                  // 5
  void* (*allocate)(int32_t bytes);                                                            // 6
  void* (*resize)(void* block, int32_t bytes);                                                 // 7
  void (*free_value)(void* value);                                                             // 8
  void (*end_program)(int32_t exit_code);                                                      // 9
  void (*run_message_loop)();                                                                  // 10
  void (*load_start_window)(WindowId);                                                         // 11
  ServiceWord (*call_runtime_service)(int32_t number, ServiceWord a, ServiceWord b, ServiceWord c,
                                      ServiceWord d);                                          // 12
};

// Built with the program; filled with the runtime's routines.
extern const RuntimeEntryTable kRuntimeEntryTable;

// The stubs: each continues at its entry with the caller's arguments unchanged.
TypedValue CallLibraryCommandStub(LibraryCommand command, int32_t count, const TypedValue* args);
uint64_t ReadUnitPropertyStub(WindowId, UnitId, PropertyIndex, PropertySubIndex);
void WriteUnitPropertyStub(WindowId, UnitId, PropertyIndex, PropertySubIndex, uint32_t low, uint32_t high);
void FreeValueStub(void* value);
void RunMessageLoopStub();
void LoadStartWindowStub(WindowId);
ServiceWord CallRuntimeServiceStub(int32_t number, ServiceWord a = 0, ServiceWord b = 0, ServiceWord c = 0,
                                   ServiceWord d = 0);

// Service numbers of CallRuntimeService that the program uses.
namespace runtime_service {
inline constexpr int32_t kRegisterExitRoutine = 3;
inline constexpr int32_t kInitRuntime = 6;
}  // namespace runtime_service
