// Test helpers that start the runtime on a FormData block with in-memory
// controls, the way the program's start-up does, up to the loaded window.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "calculator/main_window_ids.h"
#include "runtime_interface/program_info.h"
#include "tests/support/memory_platform.h"

std::vector<uint8_t> MainWindowBlock();

// Runs InitRuntime and loads MainWindow with the program's own routines.
class LoadedMainWindow : public RuntimeSandbox {
 public:
  explicit LoadedMainWindow(const CodeMap* code = nullptr);
  // The same over another definition block (MainWindow edited for a test).
  LoadedMainWindow(std::vector<uint8_t> block, const CodeMap* code);
  MemoryControl& Control(uint32_t unit_id) { return ControlOf(kMainWindow, unit_id); }
  // The unit's text property as the routines read it (a copy, released here).
  std::string ReadText(uint32_t unit_id, int32_t index);
  int32_t ReadInteger(uint32_t unit_id, int32_t index);
  void WriteText(uint32_t unit_id, int32_t index, const char* text);

 private:
  std::vector<uint8_t> block_;
  ProgramInfo info_;
};
