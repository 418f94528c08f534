// ShapeBox: an outline drawn inside the box; a container of units.
#pragma once
#include <cstdint>
#include <string>

#include "form_runtime/unit.h"

struct ShapeBoxSettings {
  uint32_t background_colour = 0xFF000000u;
  int32_t shape = 0;      // 0 rectangle, 1 square, 2 ellipse, 3 circle, 4 rounded rectangle,
                          // 5 rounded square, 6 line along the top, 7 line along the left
  int32_t effect_3d = 0;  // 0 none
  int32_t line_style = 1;  // 0 none, 1 solid inside the outline, 2 dash, 3 dot, 4 dash-dot, 5 dash-dot-dot
  int32_t line_width = 1;
  uint32_t line_colour = 0x000000u;
  uint32_t fill_colour = 0xFF000000u;  // none
};

class ShapeBox final : public Unit {
 public:
  using Unit::Unit;
  bool ReadSettings(const std::string& block) override;
  const ShapeBoxSettings& Settings() const { return settings_; }

  // The pen width actually drawn: any style but solid, or a 3-D effect,
  // forces the thinnest line.
  int32_t PenWidth() const;

 private:
  ShapeBoxSettings settings_;
};
