#include "form_units/font_description.h"

#include "form_units/settings_reader.h"

std::optional<FontDescription> ReadFontDescription(const std::string& block) {
  if (block.empty()) return std::nullopt;
  SettingsReader r(block);
  FontDescription f;
  f.height = r.Integer();
  f.weight = r.Integer();
  f.italic = r.Logical();
  f.underline = r.Logical();
  f.strike_out = r.Logical();
  f.face = r.Text();
  if (!r.Finish()) return std::nullopt;
  return f;
}
