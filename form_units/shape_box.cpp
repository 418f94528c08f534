/*
 * Reads the shape's settings and applies the stored line width only to plain solid lines.
 */
#include "form_units/shape_box.h"

#include "form_units/settings_reader.h"

bool ShapeBox::ReadSettings(const std::string& block) { return ReadSettingsBlock(block, settings_); }

int32_t ShapeBox::PenWidth() const {
  if (settings_.line_style != 1 || settings_.effect_3d != 0) return 1;
  return settings_.line_width;
}
