/*
 * Turns a stored block into a font description; the fields are read in the order they were
 * written, so reordering the calls misreads them.
 */
#include "form_units/font_description.h"

#include "form_units/settings_reader.h"

std::optional<FontDescription> ReadFontDescription(const std::string& block) {
  if (block.empty()) return std::nullopt;
  SettingsReader r(block);
  FontDescription f;
  r.Integer(f.height);
  r.Integer(f.weight);
  r.Logical(f.italic);
  r.Logical(f.underline);
  r.Logical(f.strike_out);
  r.Text(f.face);
  if (!r.Finish()) return std::nullopt;
  return f;
}
