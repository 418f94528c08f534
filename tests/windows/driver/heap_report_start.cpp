// The program's process start, as form_runtime/win32/process_start_win32.cpp
// has it, with one step added after the runtime's end: the value heap is
// asked how many blocks it still holds, and the exit code says
// (heap_report.h). The program is another process than the test that drives
// it; this is how that test learns whether every text was released.
#include <windows.h>

#include <algorithm>

#include "form_runtime/runtime_app.h"
#include "form_runtime/value_heap.h"
#include "form_runtime/win32/runtime_host_win32.h"
#include "form_runtime/window_platform.h"
#include "form_units/window_platform_win32.h"
#include "runtime_interface/program_info.h"
#include "tests/windows/driver/heap_report.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  static Win32RuntimeHost host;
  SetRuntimeHost(&host);
  SetWindowPlatform(&Win32Platform());
  RunRuntimeApp(kProgramInfo, ProgramEntry);
  // A runtime error never gets here: it ends the process with -1.
  const size_t live = std::min<size_t>(ValueHeapLiveBlocks(), kHeapReportMaxBlocks);
  return int(kHeapReportBase + uint32_t(live));
}
