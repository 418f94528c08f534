// The yardstick of the start-up benchmark: the least a Win32 program with a
// window does, one edit box in a fixed frame, built with the same compiler,
// flags and static runtime as the calculator.
//
// Built a second time with BARE_WINDOW_WITH_PROGRAM_LIBRARIES, it also loads
// the system libraries the calculator links (shell, advapi, GDI) and shows
// one Chinese character in the default GUI font: what
// start-up costs before any of the calculator's own work, for telling the
// two apart.
//
// Built with BARE_WINDOW_WITH_UNIT_WINDOWS, it holds MainWindow's 36 units as
// plain child windows of their classes in place of the edit box: the floor
// that the window's structure sets.
#include <windows.h>

#ifdef BARE_WINDOW_WITH_PROGRAM_LIBRARIES
#include <shellapi.h>
#endif
#ifdef BARE_WINDOW_WITH_UNIT_WINDOWS
#include "bench/startup_unit_windows.h"
#endif

namespace {

LRESULT CALLBACK BareProc(HWND window, UINT message, WPARAM w, LPARAM l) {
  switch (message) {
    case WM_CREATE: {
#ifdef BARE_WINDOW_WITH_UNIT_WINDOWS
      return CreateUnitWindows(window) ? 0 : -1;
#else
      HWND edit = CreateWindowExW(WS_EX_CLIENTEDGE, L"Edit", L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL,
                                  8, 8, 108, 24, window, nullptr, nullptr, nullptr);
#ifdef BARE_WINDOW_WITH_PROGRAM_LIBRARIES
      SendMessageW(edit, WM_SETFONT, WPARAM(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
      SetWindowTextW(edit, L"\x5BF9");  // 对
#else
      (void)edit;
#endif
      return 0;
#endif
    }
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProcW(window, message, w, l);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
#ifdef BARE_WINDOW_WITH_PROGRAM_LIBRARIES
  // Referenced, never called: the shell and advapi load with the program.
  volatile auto shell = &ShellExecuteW;
  volatile auto registry = &RegOpenKeyExW;
  (void)shell;
  (void)registry;
#endif
  WNDCLASSW bare{};
  bare.lpfnWndProc = BareProc;
  bare.hInstance = instance;
  bare.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  bare.hbrBackground = HBRUSH(COLOR_BTNFACE + 1);
  bare.lpszClassName = L"BareWindow";
  RegisterClassW(&bare);
  const int width = 906, height = 392;
  HWND window = CreateWindowExW(0, L"BareWindow", L"Bare window", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU |
                                WS_MINIMIZEBOX, (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
                                (GetSystemMetrics(SM_CYSCREEN) - height) / 2, width, height, nullptr, nullptr,
                                instance, nullptr);
  ShowWindow(window, SW_SHOWNORMAL);
  UpdateWindow(window);
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return int(msg.wParam);
}
