// The process's start: the runtime's host and platform for Windows, then the
// runtime's application object around the program's entry.
#include <windows.h>

#include "form_runtime/runtime_app.h"
#include "form_runtime/win32/runtime_host_win32.h"
#include "form_runtime/window_platform.h"
#include "form_units/window_platform_win32.h"
#include "runtime_interface/program_info.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  static Win32RuntimeHost host;
  SetRuntimeHost(&host);
  SetWindowPlatform(&Win32Platform());
  return RunRuntimeApp(kProgramInfo, ProgramEntry);
}
