#include "form_units/keyboard_handling.h"

#include "form_runtime/window_object.h"
#include "form_units/edit_box.h"
#include "form_units/window_unit.h"

namespace {
constexpr uint32_t kKeypad0 = 0x60, kKeypad9 = 0x69;
}

int32_t KeyCode(uint32_t virtual_key, bool ctrl, bool shift, bool alt) {
  uint32_t key = virtual_key & 0xFF;
  if (key >= kKeypad0 && key <= kKeypad9) key = '0' + (key - kKeypad0);
  int32_t code = int32_t(key);
  if (ctrl) code += kKeyCtrl;
  if (shift) code += kKeyShift;
  if (alt) code += kKeyAlt;
  return code;
}

KeyAction KeyActionFor(const WindowObject& window, const Unit* focused, int32_t key_code) {
  // Only an edit box ever claims a key; a combo box claims none.
  if (auto* edit = dynamic_cast<const EditBox*>(focused); edit && edit->ClaimsKey(key_code)) return KeyAction::PassOn;
  const WindowSettings& settings = static_cast<const WindowUnit&>(window.OwnUnit()).Settings();
  switch (key_code) {
    case kKeyTab: return KeyAction::MoveFocusForward;
    case kKeyShift + kKeyTab: return KeyAction::MoveFocusBackward;
    // No kind of this runtime is a default button, so Enter has only the setting.
    case kKeyEnter: return settings.enter_moves_focus ? KeyAction::MoveFocusForward : KeyAction::PassOn;
    case kKeyEscape: return settings.esc_closes_window ? KeyAction::CloseWindow : KeyAction::PassOn;
    default: return KeyAction::PassOn;
  }
}
