// Test helpers that start the runtime on a FormData block with in-memory
// controls, the way the program's start-up does, up to the loaded window.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "calculator/main_window_ids.h"
#include "form_runtime/unit.h"
#include "form_runtime/window_object.h"
#include "runtime_interface/program_info.h"
#include "tests/support/main_window_properties.h"
#include "tests/support/memory_platform.h"

std::vector<uint8_t> MainWindowBlock();

// Runs InitRuntime and loads MainWindow with the program's own routines.
class LoadedMainWindow : public RuntimeSandbox, public MainWindowProperties {
 public:
  explicit LoadedMainWindow(const CodeMap* code = nullptr);
  // The same over another definition block (MainWindow edited for a test).
  LoadedMainWindow(std::vector<uint8_t> block, const CodeMap* code);
  MemoryControl& Control(uint32_t unit_id) { return ControlOf(kMainWindow, unit_id); }

 private:
  std::vector<uint8_t> block_;
  ProgramInfo info_;
};

// The loaded MainWindow, and one of its units as its kind (a unit of another
// kind throws).
inline WindowObject& MainWindowObject() { return LoadedWindowObject(kMainWindow); }
template <class Kind>
Kind& UnitAs(UnitId unit_id) {
  return dynamic_cast<Kind&>(LoadedUnit(kMainWindow, unit_id));
}
