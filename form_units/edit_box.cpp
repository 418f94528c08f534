#include "form_units/edit_box.h"

#include "form_runtime/unit_events.h"
#include "form_units/keyboard_handling.h"
#include "form_units/settings_reader.h"
#include "form_units/support_library.h"

bool EditBox::ReadSettings(const std::string& block) {
  SettingsReader r(block);
  if (!r.Empty()) {
    EditBoxSettings& s = settings_;
    s.border = r.Choice();
    s.text_colour = r.Colour();
    s.background_colour = r.Colour();
    s.hide_selection = r.Logical();
    s.maximum_length = r.Integer();
    s.multi_line = r.Logical();
    s.scroll_bars = r.Choice();
    s.alignment = r.Choice();
    s.input_mode = r.Choice();
    s.password_character = r.Integer();
    s.case_conversion = r.Choice();
    s.spin_buttons = r.Choice();
    s.spin_minimum = r.Integer();
    s.spin_maximum = r.Integer();
    s.selection_start = r.Integer();
    s.selection_length = r.Integer();
    s.font = r.Block();
    s.content = r.Text();
    s.data_source = r.Text();
    s.data_column = r.Text();
  }
  content_ = settings_.content;
  return r.Finish();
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
  setting_text_ = false;
  // The box's own notification: the event comes exactly once, after the write.
  ControlTextChanged();
  return true;
}

void EditBox::ControlTextChanged() {
  if (setting_text_) return;
  RaiseUnitEvent(WindowId(), Id(), edit_box_event::kContentChanged);
}

bool EditBox::ClaimsKey(int32_t key_code) const {
  constexpr int32_t kReadOnly = 1;
  return key_code == kKeyEnter && settings_.multi_line && settings_.input_mode != kReadOnly;
}
