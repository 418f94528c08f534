#include "form_units/window_platform_win32.h"

#include <windows.h>

#include <string>

#include "form_runtime/runtime_state.h"
#include "form_runtime/window_object.h"
#include "form_units/keyboard_handling_win32.h"
#include "form_units/unit_control_win32.h"
#include "form_units/unit_kinds.h"
#include "form_units/window_unit.h"
#include "form_units/window_unit_win32.h"

namespace {
std::unique_ptr<UnitControl> CreateControl(Unit& unit, HWND window) {
  switch (unit.Kind()) {
#define FORM_UNIT_CONTROL_CREATOR(kind, number) \
  case UnitKind::kind: return Create##kind##Control(unit, window);
    FORM_UNIT_KINDS(FORM_UNIT_CONTROL_CREATOR)
#undef FORM_UNIT_CONTROL_CREATOR
  }
  return nullptr;
}

class Win32WindowPlatform final : public WindowPlatform {
 public:
  std::unique_ptr<Unit> MakeUnit(WindowObject& window, size_t entry) override { return MakeUnitOfKind(window, entry); }

  // The window first, hidden; then every unit from the last entry to the
  // first, hidden, as a child of the window; then each moves into its
  // container, siblings stack in table order (the first on top), and the
  // visible ones show without being activated.
  bool CreateWindowControls(WindowObject& window) override {
    std::unique_ptr<UnitControl> own = CreateWindowControl(window.OwnUnit(), nullptr);
    if (!own) return false;
    HWND top = own->Handle();
    window.OwnUnit().AttachControl(std::move(own));
    window.SetPlatformWindowExists(true);

    for (size_t i = window.UnitCount(); i-- > 1;) {
      std::unique_ptr<UnitControl> c = CreateControl(window.UnitAt(i), top);
      if (!c) return false;
      window.UnitAt(i).AttachControl(std::move(c));
    }
    for (size_t i = 1; i < window.UnitCount(); ++i) {
      const UnitRecord& r = window.UnitAt(i).Record();
      if (r.parent == 0) continue;
      Unit* container = window.FindUnit(r.parent);
      UnitControl* parent = container ? ControlOf(*container) : nullptr;
      if (!parent) return false;
      HWND h = ControlOf(window.UnitAt(i))->Handle();
      SetParent(h, parent->Handle());
      // The stored place counts from the container's client area.
      SetWindowPos(h, nullptr, r.left, r.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    for (size_t i = 1; i < window.UnitCount(); ++i)
      SetWindowPos(ControlOf(window.UnitAt(i))->Handle(), HWND_BOTTOM, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    for (size_t i = 1; i < window.UnitCount(); ++i) {
      const Unit& unit = window.UnitAt(i);
      if (unit.Record().flags & kUnitVisible) ::ShowWindow(ControlOf(unit)->Handle(), SW_SHOWNA);
    }
    return true;
  }

  // Normal state; minimised or maximised only as the start position asks and
  // the program kind allows. The activation that showing brings hands the
  // focus on (the window kind's WM_SETFOCUS).
  void ShowWindow(WindowObject& window) override {
    UnitControl* own = ControlOf(window.OwnUnit());
    if (!own) return;
    const WindowSettings& s = static_cast<const WindowUnit&>(window.OwnUnit()).Settings();
    int show = SW_SHOWNORMAL;
    if (Copies().program_kind != 0 && s.start_position == 2) show = SW_SHOWMINIMIZED;
    if (Copies().program_kind != 0 && s.start_position == 3 && IsResizableBorder(s.border)) show = SW_SHOWMAXIMIZED;
    ::ShowWindow(own->Handle(), show);
  }

  // No window of this runtime registers idle work, so a quiet queue simply
  // waits. A failing GetMessage (-1) would fail for ever: the loop ends.
  void RunMessageLoop() override {
    MSG msg;
    for (;;) {
      BOOL got = GetMessageW(&msg, nullptr, 0, 0);
      if (got == 0 || got == -1) return;
      if (PreTranslateUnitMessage(msg)) continue;
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
  }

  void PostQuitMessage(int exit_code) override { ::PostQuitMessage(exit_code); }

  // The executable's path without its last separator and file name; a
  // program at a drive's root keeps the separator, so the root is current
  // rather than whatever that drive's current folder was.
  void MakeProgramFolderCurrent() override {
    std::wstring path(32768, L'\0');
    DWORD n = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
    if (n == 0 || n >= path.size()) return;
    path.resize(n);
    size_t cut = path.find_last_of(L"\\/");
    if (cut == std::wstring::npos) return;
    path.resize(cut);
    if (path.size() == 2 && path[1] == L':') path += L'\\';
    SetCurrentDirectoryW(path.c_str());
  }

  void ReleaseResources() override { ReleaseRuntimeOwnerWindow(); }
};
}  // namespace

WindowPlatform& Win32Platform() {
  static Win32WindowPlatform platform;
  return platform;
}
