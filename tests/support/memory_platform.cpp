/*
 * Stands in for the window system with controls that live in memory. Creating a window gives each
 * unit a MemoryControl filled from its record and settings; tests then change those controls as a
 * user would, and edit boxes pass text changes on to their unit. RuntimeSandbox installs the
 * platform and host for one test, then puts the previous ones back and checks the value heap.
 */
#include "tests/support/memory_platform.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "form_runtime/message_loop.h"
#include "form_runtime/process_state_reset.h"
#include "form_runtime/value_heap.h"
#include "form_runtime/window_object.h"
#include "form_runtime/window_table.h"
#include "form_units/combo_box.h"
#include "form_units/edit_box.h"
#include "form_units/label.h"
#include "form_units/support_library.h"
#include "form_units/unit_kinds.h"

void MemoryControl::SetText(std::string_view gbk) {
  ++set_text_calls;
  text = std::string(gbk);
  // An edit control reports its own text writes too; the unit's guard decides.
  if (auto* edit = dynamic_cast<EditBox*>(&unit_)) edit->ControlTextChanged();
}

void MemoryControl::UserEdits(std::string_view new_text) {
  // Set before the unit is told, so its handler finds the new text. set_text_calls stays
  // unchanged, as this is no write by the program.
  text = std::string(new_text);
  if (auto* edit = dynamic_cast<EditBox*>(&unit_)) edit->ControlTextChanged();
}

void MemoryControl::UserChooses(int32_t index) {
  selection = index;
  // With 3 items, index 2 shows the last one, while -1 and 3 leave the field empty.
  text = index >= 0 && size_t(index) < items.size() ? items[size_t(index)] : std::string();
}

std::unique_ptr<Unit> MemoryPlatform::MakeUnit(WindowObject& window, size_t entry) {
  return MakeUnitOfKind(window, entry);
}

bool MemoryPlatform::CreateWindowControls(WindowObject& window) {
  if (fail_creation) return false;
  // The test comes before the decrement, so entry 0 is handled too and the unsigned index never
  // wraps inside the body.
  for (size_t i = window.UnitCount(); i-- > 0;) {
    Unit& u = window.UnitAt(i);
    auto c = std::make_unique<MemoryControl>(u);
    const UnitRecord& r = u.Record();
    c->bounds = UnitRect{r.left, r.top, r.width, r.height};
    c->enabled = (r.flags & kUnitDisabled) == 0;
    if (auto* label = dynamic_cast<Label*>(&u)) c->text = label->Caption();
    if (auto* edit = dynamic_cast<EditBox*>(&u)) c->text = edit->Settings().content;
    if (auto* combo = dynamic_cast<ComboBox*>(&u)) {
      c->items = combo->Settings().items;
      c->selection = combo->InitialSelection();
      c->text = combo->Settings().content;
      c->bounds.height = combo->CreationHeight();
    }
    u.AttachControl(std::move(c));
  }
  // Entry 0 is the window itself: it is skipped here and becomes visible in ShowWindow.
  for (size_t i = 1; i < window.UnitCount(); ++i) {
    auto* c = static_cast<MemoryControl*>(window.UnitAt(i).GetControl());
    c->visible = (window.UnitAt(i).Record().flags & kUnitVisible) != 0;
  }
  window.SetPlatformWindowExists(true);
  return true;
}

void MemoryPlatform::ShowWindow(WindowObject& window) {
  ++shows;
  static_cast<MemoryControl*>(window.OwnUnit().GetControl())->visible = true;
}

void MemoryPlatform::RunMessageLoop() {
  ++loops_run;
  if (loop_body) loop_body();
  // No input arrives by itself, so loop_body must bring about a quit code before it returns.
  if (quit_codes.empty()) throw std::logic_error("the loop would wait forever: no window was closed");
}

void MemoryPlatform::CloseWindow(WindowObject& window) {
  // The units hear that their controls are gone before the runtime hears it of the window.
  for (size_t i = 0; i < window.UnitCount(); ++i) window.UnitAt(i).ControlDestroyed();
  WindowDestroyed(window);
}

WindowObject& LoadedWindowObject(uint32_t window_id) {
  WindowEntry* e = FindWindowEntry(window_id);
  if (!e || !e->window) throw std::logic_error("window not loaded");
  return *e->window;
}

Unit& LoadedUnit(uint32_t window_id, uint32_t unit_id) {
  Unit* u = LoadedWindowObject(window_id).FindUnit(unit_id);
  if (!u) throw std::logic_error("no such unit");
  return *u;
}

MemoryControl& ControlOf(uint32_t window_id, uint32_t unit_id) {
  Control* c = LoadedUnit(window_id, unit_id).GetControl();
  if (!c) throw std::logic_error("unit has no control");
  return *static_cast<MemoryControl*>(c);
}

InstalledPlatform::InstalledPlatform(WindowPlatform& platform, RuntimeHost& host) {
  // Clears what an earlier run left before the new platform and host go in.
  ResetRuntimeProcessState();
  previous_platform_ = SetWindowPlatform(&platform);
  previous_host_ = SetRuntimeHost(&host);
}

InstalledPlatform::~InstalledPlatform() {
  // The reset and the library's end notice run while this platform and host are still installed.
  ResetRuntimeProcessState();
  LibraryNotify(kLibraryNotifyEnd, nullptr, 0);
  SetWindowPlatform(previous_platform_);
  SetRuntimeHost(previous_host_);
}

// The live blocks are counted before the platform is installed, as the base for the destructor's
// comparison.
RuntimeSandbox::RuntimeSandbox() : heap_at_start_(ValueHeapLiveBlocks()) { installed_.emplace(platform, host); }

RuntimeSandbox::~RuntimeSandbox() {
  // Taken down first, so the count below follows the reset of the runtime's state.
  installed_.reset();
  // Every test ends with the value heap as it found it: a text a read, a
  // command or a routine left unreleased fails the run here.
  if (ValueHeapLiveBlocks() != heap_at_start_) {
    std::fprintf(stderr, "value heap: %zu blocks at the start, %zu at the end\n", heap_at_start_,
                 ValueHeapLiveBlocks());
    std::abort();
  }
}

ProgramInfo TestProgramInfo(const std::vector<uint8_t>& form_data, const CodeMap* code) {
  ProgramInfo info = kProgramInfo;
  info.code_start = code;
  // Only a pointer is kept: the vector must outlive the returned info and must not be resized
  // meanwhile.
  info.form_data = form_data.data();
  info.form_data_size = uint32_t(form_data.size());
  return info;
}
