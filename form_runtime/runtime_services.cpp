#include "form_runtime/runtime_services.h"

#include <iterator>

#include "form_runtime/constant_range.h"
#include "form_runtime/exit_routines.h"
#include "form_runtime/init_runtime.h"
#include "form_runtime/value_heap.h"

namespace {
using Service = ServiceWord (*)(ServiceWord, ServiceWord, ServiceWord, ServiceWord);

// The program uses services 3 and 6 only; the others answer as the runtime
// does when there is nothing for them to work on.
ServiceWord FindNextFile(ServiceWord, ServiceWord, ServiceWord, ServiceWord) { return 0; }  // no match
ServiceWord CloseFileSearch(ServiceWord, ServiceWord, ServiceWord, ServiceWord) { return 0; }
// An array stored in the constant area is copied into a heap block before it
// may be written; its length is not known here, so the copy takes what the
// area holds from the array on. Any other array is writable as it is.
ServiceWord MakeArrayWritable(ServiceWord array, ServiceWord, ServiceWord, ServiceWord) {
  const void* stored = reinterpret_cast<const void*>(array);
  if (!InConstantRange(stored)) return array;
  size_t bytes = ConstantRangeBytesFrom(stored);
  void* copy = ValueHeapAlloc(bytes);
  CopyOutOfConstantRange(copy, stored, bytes);
  return reinterpret_cast<ServiceWord>(copy);
}
ServiceWord RegisterExitRoutineService(ServiceWord routine, ServiceWord, ServiceWord, ServiceWord) {
  RegisterExitRoutine(reinterpret_cast<ExitRoutine>(routine));
  return 0;
}
// The support library defines no data types with properties.
ServiceWord ReadDataTypeProperty(ServiceWord, ServiceWord, ServiceWord, ServiceWord) { return 0; }
ServiceWord WriteDataTypeProperty(ServiceWord, ServiceWord, ServiceWord, ServiceWord) { return 0; }
ServiceWord InitRuntimeService(ServiceWord, ServiceWord, ServiceWord, ServiceWord) {
  InitRuntime();
  return 0;
}

const Service kRuntimeServiceTable[] = {
    FindNextFile,                // 0: next file matching a pattern and attribute mask
    CloseFileSearch,             // 1
    MakeArrayWritable,           // 2: an array in the constant area is copied out first
    RegisterExitRoutineService,  // 3
    ReadDataTypeProperty,        // 4
    WriteDataTypeProperty,       // 5
    InitRuntimeService,          // 6
};
}  // namespace

ServiceWord CallRuntimeService(int32_t number, ServiceWord a, ServiceWord b, ServiceWord c, ServiceWord d) {
  if (number < 0 || number >= int32_t(std::size(kRuntimeServiceTable))) return 0;
  return kRuntimeServiceTable[number](a, b, c, d);
}
