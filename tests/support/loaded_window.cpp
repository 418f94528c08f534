/*
 * Starts the runtime on a form-data block and loads MainWindow, after the RuntimeSandbox base has
 * installed the in-memory platform.
 */
#include "tests/support/loaded_window.h"

#include "form_runtime/init_runtime.h"
#include "form_runtime/runtime_state.h"
#include "form_runtime/start_window.h"
#include "window/main_window_form.h"

std::vector<uint8_t> MainWindowBlock() { return std::vector<uint8_t>(kFormDataBlock, kFormDataBlock + kFormDataBlockSize); }

LoadedMainWindow::LoadedMainWindow(const CodeMap* code) : LoadedMainWindow(MainWindowBlock(), code) {}

// block_ is declared before info_ and so is filled first, as info_ points into its bytes.
LoadedMainWindow::LoadedMainWindow(std::vector<uint8_t> block, const CodeMap* code)
    : block_(std::move(block)), info_(TestProgramInfo(block_, code ? code : kProgramInfo.code_start)) {
  SetCurrentProgramInfo(&info_);
  InitRuntime();
  LoadStartWindow(kMainWindow);
}
