#include "form_units/group_box.h"

#include "form_units/settings_reader.h"

bool GroupBox::ReadSettings(const std::string& block) {
  SettingsReader r(block);
  if (!r.Empty()) {
    settings_.caption_alignment = r.Choice();
    settings_.text_colour = r.Colour();
    settings_.background_colour = r.Colour();
    settings_.font = r.Block();
    settings_.caption = r.Text();
  }
  return r.Finish();
}
