#include "tests/windows/driver/framed_desktop.h"

namespace driver {

bool FramedDesktop::Fail(const std::string& what, DWORD code) {
  error_ = what + " (error " + std::to_string(code) + ")";
  return false;
}

bool FramedDesktop::Open(const std::wstring& name) {
  const std::wstring size =
      std::to_wstring(GetSystemMetrics(SM_CXSCREEN)) + L"x" + std::to_wstring(GetSystemMetrics(SM_CYSCREEN));
  HKEY key = nullptr;
  LONG status = RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Wine\\Explorer\\Desktops", 0, nullptr, 0,
                                KEY_SET_VALUE, nullptr, &key, nullptr);
  if (status != ERROR_SUCCESS) return Fail("the virtual desktops' key could not be opened", DWORD(status));
  status = RegSetValueExW(key, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(size.c_str()),
                          DWORD((size.size() + 1) * sizeof(wchar_t)));
  RegCloseKey(key);
  if (status != ERROR_SUCCESS) return Fail("the desktop's size could not be stored", DWORD(status));

  desktop_ = CreateDesktopW(name.c_str(), nullptr, nullptr, 0, GENERIC_ALL, nullptr);
  if (!desktop_) return Fail("CreateDesktop failed", GetLastError());
  previous_ = GetThreadDesktop(GetCurrentThreadId());
  if (!SetThreadDesktop(desktop_)) return Fail("SetThreadDesktop failed", GetLastError());
  name_ = name;

  // Asking for the desktop window starts Wine's desktop program and waits
  // until it has made the window; the window's owner is that program.
  HWND shown = GetDesktopWindow();
  RECT area{};
  GetWindowRect(shown, &area);
  if (area.right - area.left != GetSystemMetrics(SM_CXSCREEN)) return Fail("the desktop was not made", GetLastError());
  DWORD shell_id = 0;
  GetWindowThreadProcessId(shown, &shell_id);
  if (shell_id && shell_id != GetCurrentProcessId()) shell_ = OpenProcess(SYNCHRONIZE, FALSE, shell_id);
  return true;
}

FramedDesktop::~FramedDesktop() {
  if (previous_) SetThreadDesktop(previous_);
  if (desktop_) CloseDesktop(desktop_);
  if (shell_) {
    // Wine closes a desktop a moment after the last program on it has ended.
    WaitForSingleObject(shell_, 10000);
    CloseHandle(shell_);
  }
}

}  // namespace driver
