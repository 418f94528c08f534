#include "form_units/keyboard_handling_win32.h"

#include <optional>

#include "form_runtime/unit_events.h"
#include "form_runtime/window_object.h"
#include "form_units/keyboard_handling.h"
#include "form_units/unit_control_win32.h"
#include "form_units/window_unit_win32.h"

namespace {
// The common event that the window raises for a message addressed to it or
// to one of its units, if any.
std::optional<EventIndex> CommonEvent(UINT message) {
  using namespace common_event;
  switch (message) {
    case WM_LBUTTONDOWN: return kLeftButtonDown;
    case WM_LBUTTONUP: return kLeftButtonUp;
    case WM_LBUTTONDBLCLK: return kLeftDoubleClick;
    case WM_RBUTTONDOWN: return kRightButtonDown;
    case WM_RBUTTONUP: return kRightButtonUp;
    case WM_MOUSEMOVE: return kMouseMoved;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: return kKeyDown;
    case WM_KEYUP:
    case WM_SYSKEYUP: return kKeyUp;
    case WM_CHAR: return kCharacter;
    case WM_MOUSEWHEEL: return kWheelTurned;
    default: return std::nullopt;
  }
}

bool Down(int virtual_key) { return GetKeyState(virtual_key) < 0; }

// The unit of `window` that holds the keyboard focus, if any.
const Unit* FocusedUnit(const WindowObject& window) {
  UnitControl* c = UnitControlOf(GetFocus());
  return c && &c->Owner().Window() == &window ? &c->Owner() : nullptr;
}

// Handles a key press; true when consumed.
bool HandleKeyPress(const MSG& msg, Unit& target) {
  WindowObject& window = target.Window();
  // Bit 29 of a system key's data is the Alt key, also for posted messages
  // that left the keyboard state alone.
  bool alt = Down(VK_MENU) || (msg.message == WM_SYSKEYDOWN && (msg.lParam & (1 << 29)));
  int32_t code = KeyCode(uint32_t(msg.wParam), Down(VK_CONTROL), Down(VK_SHIFT), alt);
  switch (KeyActionFor(window, FocusedUnit(window), code)) {
    case KeyAction::MoveFocusForward: MoveFocusInTabSequence(window, target.Entry(), true); return true;
    case KeyAction::MoveFocusBackward: MoveFocusInTabSequence(window, target.Entry(), false); return true;
    case KeyAction::CloseWindow: RequestWindowClose(window); return true;
    case KeyAction::PassOn: return false;
  }
  return false;
}
}  // namespace

bool PreTranslateUnitMessage(const MSG& msg) {
  UnitControl* c = UnitControlOf(msg.hwnd);
  if (!c) return false;
  Unit& target = c->Owner();
  if (!target.Window().PlatformWindowExists()) return false;
  if ((msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN) && HandleKeyPress(msg, target)) return true;
  if (std::optional<EventIndex> event = CommonEvent(msg.message)) c->RaiseEvent(*event);
  return false;
}
