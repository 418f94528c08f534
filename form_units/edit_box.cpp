/*
 * Keeps a copy of an edit box's text beside its control and raises the content-changed event.
 * Program writes and changes reported by the control both end in ControlTextChanged. During a
 * write, setting_text_ mutes the control's own report, so the write raises the event once.
 */
#include "form_units/edit_box.h"

#include "form_runtime/unit_events.h"
#include "form_units/keyboard_handling.h"
#include "form_units/settings_reader.h"
#include "form_units/support_library.h"

bool EditBox::ReadSettings(const std::string& block) {
  bool read = ReadSettingsBlock(block, settings_);
  content_ = settings_.content;
  return read;
}

bool EditBox::KindPropertyType(int32_t index, PropertyType& type) const {
  if (index != kContent) return false;
  type = PropertyType::Text;
  return true;
}

bool EditBox::GetKindProperty(int32_t index, PropertyValue& out) {
  if (index != kContent) return false;
  if (Control* c = GetControl()) content_ = c->Text();
  out = TextProperty(content_);
  return true;
}

bool EditBox::SetKindProperty(int32_t index, const PropertyValue& value) {
  if (index != kContent) return false;
  setting_text_ = true;
  content_ = value.text;
  if (Control* c = GetControl()) c->SetText(content_);
  // Must be cleared before the call below, which would otherwise return without raising the event.
  setting_text_ = false;
  // The box's own notification: the event comes exactly once, after the write.
  ControlTextChanged();
  return true;
}

// The new text is not copied here; content_ catches up when GetKindProperty next reads the
// control.
void EditBox::ControlTextChanged() {
  if (setting_text_) return;
  RaiseUnitEvent(WindowId(), Id(), edit_box_event::kContentChanged);
}

bool EditBox::ClaimsKey(int32_t key_code) const {
  constexpr int32_t kReadOnly = 1;
  return key_code == kKeyEnter && settings_.multi_line && settings_.input_mode != kReadOnly;
}
