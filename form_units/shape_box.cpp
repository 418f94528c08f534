#include "form_units/shape_box.h"

#include "form_units/settings_reader.h"

bool ShapeBox::ReadSettings(const std::string& block) {
  SettingsReader r(block);
  if (!r.Empty()) {
    settings_.background_colour = r.Colour();
    settings_.shape = r.Choice();
    settings_.effect_3d = r.Choice();
    settings_.line_style = r.Choice();
    settings_.line_width = r.Integer();
    settings_.line_colour = r.Colour();
    settings_.fill_colour = r.Colour();
  }
  return r.Finish();
}

int32_t ShapeBox::PenWidth() const {
  if (settings_.line_style != 1 || settings_.effect_3d != 0) return 1;
  return settings_.line_width;
}
