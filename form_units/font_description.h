// A unit's font setting: an empty block means none (the system's default GUI
// font); otherwise a font description in the settings encoding:
//   version(1) height weight italic underline strike-out face(text)
// with the height in logical units as the system's font calls take it
// (negative: the character height) and the face a GBK text.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

struct FontDescription {
  int32_t height = 0;
  int32_t weight = 400;
  bool italic = false, underline = false, strike_out = false;
  std::string face;  // GBK
  bool operator==(const FontDescription&) const = default;
};

// None for an empty block and for one that is not a complete description;
// the unit then draws in the default GUI font.
std::optional<FontDescription> ReadFontDescription(const std::string& block);
