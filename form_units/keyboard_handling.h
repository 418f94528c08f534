// The window's keyboard handling, the part that decides: the key code of a
// key press, and what the window does with it before the focused control
// sees it. The Win32 half (keyboard_handling_win32) applies the decision.
#pragma once
#include <cstdint>

class Unit;
class WindowObject;

inline constexpr int32_t kKeyCtrl = 0x2000;
inline constexpr int32_t kKeyShift = 0x4000;
inline constexpr int32_t kKeyAlt = 0x8000;
inline constexpr int32_t kKeyTab = 9;
inline constexpr int32_t kKeyEnter = 13;
inline constexpr int32_t kKeyEscape = 27;

// The virtual key's low byte plus a bit for each modifier held; the keypad's
// digits count as the main row's.
//   KeyCode(0x09, false, true, false) == 0x4009 (Shift+Tab)
//   KeyCode(0x63, false, false, false) == '3'  (keypad 3)
int32_t KeyCode(uint32_t virtual_key, bool ctrl, bool shift, bool alt);

enum class KeyAction {
  PassOn,             // the message goes on to its control
  MoveFocusForward,   // consumed
  MoveFocusBackward,  // consumed
  CloseWindow,        // consumed: the close request, as by the close box
};

// What the window does with a key press, in the order of its handling: a
// focused unit that claims the key keeps it; Tab and Shift+Tab move the
// focus; Enter moves it only when the window's setting says so; Esc closes
// when the window's setting says so. `focused` is the unit that has the
// focus (null when none of the window's units has it).
KeyAction KeyActionFor(const WindowObject& window, const Unit* focused, int32_t key_code);
