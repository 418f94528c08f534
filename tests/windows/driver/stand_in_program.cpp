// A tiny program for the driver's own test: an edit box, a drop-down combo
// box and a label, with known behaviour the driver can be checked against.
//
// The label shows "<changes>:<text>", the number of EN_CHANGE notifications
// of the edit box so far and its text. Tab and Shift+Tab move the focus
// between the edit box and the combo box and write "forward" or "backward"
// into the label, by Shift in the keyboard state; Esc closes the window.
// The window's big and small icons are two of the system's. A violet patch sits at (10, 70), 40 × 20.
//
//   stand_in_program.exe [exit-code]          the window; its end gives the code
//   stand_in_program.exe --message-box TEXT   an error box, then exit code -1
#include <windows.h>
#include <shellapi.h>

#include <cstdlib>
#include <string>

namespace {

constexpr int kEdit = 100, kCombo = 101, kLabel = 102;
HWND g_edit, g_combo, g_label;
int g_changes;

LRESULT CALLBACK PatchProc(HWND window, UINT message, WPARAM w, LPARAM l) {
  if (message == WM_PAINT) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    HBRUSH violet = CreateSolidBrush(RGB(144, 0, 255));
    RECT rect;
    GetClientRect(window, &rect);
    FillRect(dc, &rect, violet);
    DeleteObject(violet);
    EndPaint(window, &paint);
    return 0;
  }
  return DefWindowProcW(window, message, w, l);
}

void ShowChanges() {
  wchar_t text[256] = {};
  GetWindowTextW(g_edit, text, 256);
  std::wstring shown = std::to_wstring(g_changes) + L":" + text;
  SetWindowTextW(g_label, shown.c_str());
}

LRESULT CALLBACK MainProc(HWND window, UINT message, WPARAM w, LPARAM l) {
  switch (message) {
    case WM_CREATE: {
      HFONT font = HFONT(GetStockObject(DEFAULT_GUI_FONT));
      g_edit = CreateWindowExW(WS_EX_CLIENTEDGE, L"Edit", L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL,
                               10, 10, 120, 24, window, HMENU(kEdit), nullptr, nullptr);
      g_combo = CreateWindowExW(0, L"ComboBox", L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWN | WS_VSCROLL,
                                140, 10, 100, 160, window, HMENU(kCombo), nullptr, nullptr);
      g_label = CreateWindowExW(0, L"Static", L"0:", WS_CHILD | WS_VISIBLE, 10, 40, 300, 20, window, HMENU(kLabel),
                                nullptr, nullptr);
      CreateWindowExW(0, L"StandInPatch", L"", WS_CHILD | WS_VISIBLE, 10, 70, 40, 20, window, nullptr, nullptr,
                      nullptr);
      for (HWND child : {g_edit, g_combo, g_label}) SendMessageW(child, WM_SETFONT, WPARAM(font), FALSE);
      for (const wchar_t* item : {L"16\xFF1A" L"9", L"2.35\xFF1A" L"1", L"4\xFF1A" L"3"})
        SendMessageW(g_combo, CB_ADDSTRING, 0, LPARAM(item));
      SendMessageW(g_combo, CB_SETCURSEL, 0, 0);
      return 0;
    }
    case WM_COMMAND:
      if (LOWORD(w) == kEdit && HIWORD(w) == EN_CHANGE) {
        ++g_changes;
        ShowChanges();
      }
      return 0;
    case WM_ACTIVATE:
      if (LOWORD(w) != WA_INACTIVE) SetFocus(g_edit);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(int(GetWindowLongPtrW(window, GWLP_USERDATA)));
      return 0;
  }
  return DefWindowProcW(window, message, w, l);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR arguments, int) {
  int argc = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  if (argc >= 3 && std::wstring(argv[1]) == L"--message-box") {
    MessageBoxW(nullptr, argv[2], L"\x9519\x8BEF", MB_OK | MB_ICONERROR);  // 错误
    ExitProcess(UINT(-1));
  }
  int exit_code = argc >= 2 ? _wtoi(argv[1]) : 0;

  WNDCLASSW patch{};
  patch.lpfnWndProc = PatchProc;
  patch.hInstance = instance;
  patch.lpszClassName = L"StandInPatch";
  RegisterClassW(&patch);
  WNDCLASSW main{};
  main.lpfnWndProc = MainProc;
  main.hInstance = instance;
  main.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  main.hbrBackground = HBRUSH(COLOR_BTNFACE + 1);
  main.lpszClassName = L"StandInMain";
  RegisterClassW(&main);
  HWND window = CreateWindowExW(0, L"StandInMain", L"Stand-in", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, 100, 100,
                                400, 200, nullptr, nullptr, instance, nullptr);
  SetWindowLongPtrW(window, GWLP_USERDATA, LONG_PTR(exit_code));
  SendMessageW(window, WM_SETICON, ICON_BIG, LPARAM(LoadIconW(nullptr, IDI_APPLICATION)));
  SendMessageW(window, WM_SETICON, ICON_SMALL, LPARAM(LoadIconW(nullptr, IDI_WARNING)));
  ShowWindow(window, SW_SHOWNORMAL);
  UpdateWindow(window);

  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    if (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE) {
      PostMessageW(window, WM_CLOSE, 0, 0);
      continue;
    }
    if (msg.message == WM_KEYDOWN && msg.wParam == VK_TAB) {
      HWND focus = GetFocus();
      bool in_combo = focus == g_combo || IsChild(g_combo, focus);
      // Two stops, so both directions lead to the other one; the label says
      // which direction the keyboard state gave.
      SetFocus(in_combo ? g_edit : g_combo);
      SetWindowTextW(g_label, GetKeyState(VK_SHIFT) < 0 ? L"backward" : L"forward");
      continue;
    }
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return int(msg.wParam);
}
