#include "form_units/label.h"

#include "form_units/settings_reader.h"

bool Label::ReadSettings(const std::string& block) {
  bool read = ReadSettingsBlock(block, settings_);
  caption_ = settings_.caption;
  return read;
}

bool Label::KindPropertyType(int32_t index, PropertyType& type) const {
  if (index != kCaption) return false;
  type = PropertyType::Text;
  return true;
}

bool Label::GetKindProperty(int32_t index, PropertyValue& out) {
  if (index != kCaption) return false;
  out = TextProperty(caption_);  // the stored caption; the control is not asked
  return true;
}

// Every write stores, sets the window text and invalidates, also when the
// caption is unchanged, so the label always repaints; no event follows.
bool Label::SetKindProperty(int32_t index, const PropertyValue& value) {
  if (index != kCaption) return false;
  caption_ = value.text;
  if (Control* c = GetControl()) {
    c->SetText(caption_);
    c->Invalidate();
  }
  return true;
}
