/*
 * Gathers the runtime's operations into one table of function pointers for the program. The small
 * functions here adapt an operation where the table needs another signature or an extra step, such
 * as a bound on sizes.
 */
#include <algorithm>
#include <cstdlib>

#include "form_runtime/constant_range.h"
#include "form_runtime/library_commands/call_library_command.h"
#include "form_runtime/message_loop.h"
#include "form_runtime/property_access.h"
#include "form_runtime/runtime_end.h"
#include "form_runtime/runtime_error.h"
#include "form_runtime/runtime_host.h"
#include "form_runtime/runtime_services.h"
#include "form_runtime/start_window.h"
#include "form_runtime/value_heap.h"
#include "runtime_interface/runtime_entries.h"

namespace {

// With an empty message the report leaves out the message line and shows the number alone.
void RaiseErrorByNumber(int32_t number, WindowId window, UnitId unit) { RaiseRuntimeError({}, number, window, unit); }

// The program declares no outside routines.
uint64_t CallExternalRoutine(int32_t, int32_t, const TypedValue*) { return 0; }

// A negative size would become a huge size_t, so it is raised to 0 first.
void* Allocate(int32_t bytes) { return ValueHeapAlloc(size_t(std::max(bytes, 0))); }

// A block inside the constant area comes out as a new block of the asked size.
void* Resize(void* block, int32_t bytes) {
  size_t n = size_t(std::max(bytes, 0));
  // The heap can resize only its own blocks; a null block goes on to ValueHeapResize.
  if (block && InConstantRange(block)) {
    void* copy = ValueHeapAlloc(n);
    CopyOutOfConstantRange(copy, block, n);
    return copy;
  }
  return ValueHeapResize(block, n);
}

void EndProgram(int32_t exit_code) {
  // Unlike after a runtime error, the exit routine list is not emptied first, so the registered
  // routines run here.
  RunRuntimeEndStep();
  Host().EndProcess(exit_code);
  std::abort();
}

}  // namespace

// The initialisers are matched by position, so their order must follow the fields of
// RuntimeEntryTable.
extern const RuntimeEntryTable kRuntimeEntryTable = {
    RaiseErrorByNumber,   // 0
    CallExternalRoutine,  // 1
    CallLibraryCommand,   // 2: the same call as 3
    CallLibraryCommand,   // 3
    ReadUnitProperty,     // 4
    WriteUnitProperty,    // 5
    Allocate,             // 6
    Resize,               // 7
    FreeValue,            // 8
    EndProgram,           // 9
    RunMessageLoop,       // 10
    LoadStartWindow,      // 11
    CallRuntimeService,   // 12
};
