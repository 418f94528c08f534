#include "form_units/label.h"

#include "form_units/settings_reader.h"

bool Label::ReadSettings(const std::string& block) {
  SettingsReader r(block);
  if (!r.Empty()) {
    LabelSettings& s = settings_;
    s.text_effect = r.Choice();
    s.gradient_border_width = r.Integer();
    s.border = r.Choice();
    for (uint32_t& c : s.gradient_border_colours) c = r.Colour();
    s.text_colour = r.Colour();
    s.background_colour = r.Colour();
    s.background_picture_layout = r.Choice();
    s.gradient_background = r.Choice();
    for (uint32_t& c : s.gradient_background_colours) c = r.Colour();
    s.horizontal_alignment = r.Choice();
    s.vertical_alignment = r.Choice();
    s.word_wrap = r.Logical();
    s.font = r.Block();
    s.background_picture = r.Block();
    s.caption = r.Text();
    s.data_source = r.Text();
    s.data_column = r.Text();
  }
  caption_ = settings_.caption;
  return r.Finish();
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
