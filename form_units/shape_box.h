// ShapeBox: an outline drawn inside the box; a container of units.
#pragma once
#include <cstdint>
#include <string>

#include "form_runtime/unit.h"
#include "form_units/unit_settings.h"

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
