#include "tests/support/loaded_window.h"

#include "form_runtime/init_runtime.h"
#include "form_runtime/property_access.h"
#include "form_runtime/runtime_state.h"
#include "form_runtime/start_window.h"
#include "window/main_window_form.h"

std::vector<uint8_t> MainWindowBlock() { return std::vector<uint8_t>(kFormDataBlock, kFormDataBlock + kFormDataBlockSize); }

LoadedMainWindow::LoadedMainWindow(const CodeMap* code) : LoadedMainWindow(MainWindowBlock(), code) {}

LoadedMainWindow::LoadedMainWindow(std::vector<uint8_t> block, const CodeMap* code)
    : block_(std::move(block)), info_(TestProgramInfo(block_, code ? code : kProgramInfo.code_start)) {
  SetCurrentProgramInfo(&info_);
  InitRuntime();
  LoadStartWindow(kMainWindow);
}

std::string LoadedMainWindow::ReadText(uint32_t unit_id, int32_t index) {
  uint64_t v = ReadUnitProperty(kMainWindow, unit_id, index, -1);
  char* p = reinterpret_cast<char*>(static_cast<uintptr_t>(v));
  std::string s = p ? std::string(p) : std::string();
  FreeValue(p);
  return s;
}

int32_t LoadedMainWindow::ReadInteger(uint32_t unit_id, int32_t index) {
  return int32_t(uint32_t(ReadUnitProperty(kMainWindow, unit_id, index, -1)));
}

void LoadedMainWindow::WriteText(uint32_t unit_id, int32_t index, const char* text) {
  uint64_t a = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(text));
  WriteUnitProperty(kMainWindow, unit_id, index, -1, uint32_t(a), uint32_t(a >> 32));
}
