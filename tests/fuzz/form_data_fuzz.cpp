// Arbitrary FormData blocks: the reader either fails cleanly or gives a
// definition that re-encodes to the same bytes; a block that reads is then
// loaded as the start window with in-memory controls, which either opens or
// ends in the runtime's load error, never anything else.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "form_runtime/form_data.h"
#include "form_runtime/runtime_operations.h"
#include "form_runtime/runtime_state.h"
#include "form_runtime/value_heap.h"
#include "tests/support/memory_platform.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<uint8_t> block(data, data + size);
  FormData d;
  if (!ReadFormData(block, d)) return 0;
  // Reserved words and the runtime's slots are not kept, so the encoding of
  // what was read is the canonical form of the block: it reads back the same.
  std::vector<uint8_t> canonical = WriteFormData(d);
  FormData again;
  if (!ReadFormData(canonical, again) || !(again == d) || canonical.size() != block.size()) std::abort();

  size_t heap = ValueHeapLiveBlocks();
  {
    RuntimeSandbox sandbox;
    ProgramInfo info = TestProgramInfo(block, nullptr);
    SetCurrentProgramInfo(&info);
    try {
      InitRuntime();
      for (const WindowDefinition& w : d.windows) LoadStartWindow(w.window_id);
    } catch (const ProcessEnded& e) {
      if (e.code != -1 || sandbox.host.reports.size() != 1) std::abort();
    }
  }
  if (ValueHeapLiveBlocks() != heap) std::abort();
  return 0;
}
