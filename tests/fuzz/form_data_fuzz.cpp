// Arbitrary FormData blocks: the reader either fails cleanly or gives a
// definition that re-encodes to the same bytes. A block that does not read
// ends the start-up in the load error. A block that reads is loaded with
// in-memory controls and the program's own routines bound by its offsets:
// each window either opens whole (every unit with its control) or ends in
// the runtime's load error, and typing into each edit box of an open window
// runs whatever routine its bindings name against whatever units the window
// holds, which ends, at worst, in a runtime error; never anything else.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "form_runtime/form_data.h"
#include "form_runtime/init_runtime.h"
#include "form_runtime/runtime_state.h"
#include "form_runtime/runtime_texts.h"
#include "form_runtime/start_window.h"
#include "form_runtime/value_heap.h"
#include "form_runtime/window_object.h"
#include "form_runtime/window_table.h"
#include "form_units/edit_box.h"
#include "runtime_interface/program_info.h"
#include "tests/support/memory_platform.h"

namespace {

// A window that opened: every unit has its control. Then each edit box is
// edited once, as a keystroke would (its routine, if any, runs at once).
void CheckAndEdit(uint32_t window_id) {
  WindowEntry* entry = FindWindowEntry(window_id);
  if (!entry) std::abort();
  if (!entry->window || !entry->window->PlatformWindowExists()) return;  // closed by its own load events
  WindowObject& window = *entry->window;
  for (size_t i = 0; i < window.UnitCount(); ++i)
    if (!window.UnitAt(i).GetControl()) std::abort();
  for (size_t i = 0; i < window.UnitCount(); ++i) {
    // A routine may close the window or end the run; look again each time.
    WindowEntry* now = FindWindowEntry(window_id);
    if (!now || now->window.get() != &window || i >= window.UnitCount()) return;
    Unit& unit = window.UnitAt(i);
    if (!dynamic_cast<EditBox*>(&unit) || !unit.GetControl()) continue;
    static_cast<MemoryControl*>(unit.GetControl())->UserEdits("12.5");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // An exact-size copy: a read past the block's end is a read past the
  // allocation, which AddressSanitizer reports.
  std::vector<uint8_t> block(data, data + size);
  FormData d;
  const bool reads = ReadFormData(block, d);
  if (reads) {
    // Reserved words and the runtime's slots are not kept, so the encoding
    // of what was read is the canonical form of the block: it reads back the same.
    std::vector<uint8_t> canonical = WriteFormData(d);
    FormData again;
    if (!ReadFormData(canonical, again) || !(again == d) || canonical.size() != block.size()) std::abort();
  }
  if (block.empty()) return 0;  // a size of 0 means no block at all: nothing is read

  size_t heap = ValueHeapLiveBlocks();
  {
    RuntimeSandbox sandbox;
    ProgramInfo info = TestProgramInfo(block, kProgramInfo.code_start);
    SetCurrentProgramInfo(&info);
    bool ended = false;
    try {
      InitRuntime();
      if (!reads) std::abort();  // an unreadable block must not start
      for (const WindowDefinition& w : d.windows) {
        LoadStartWindow(w.window_id);
        CheckAndEdit(w.window_id);
      }
    } catch (const ProcessEnded& e) {
      ended = true;
      if (e.code != -1 || sandbox.host.reports.size() != 1) std::abort();
      const bool load_error = sandbox.host.reports[0].find(runtime_text::kFormDataUnreadable) != std::string::npos;
      if (load_error != !reads) std::abort();
    }
    if (!reads && !ended) std::abort();
  }
  if (ValueHeapLiveBlocks() != heap) std::abort();
  return 0;
}
