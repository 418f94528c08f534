// GroupBox: a frame with a caption in its top edge; a container of units.
#pragma once
#include <cstdint>
#include <string>

#include "form_runtime/unit.h"
#include "form_units/unit_settings.h"

class GroupBox final : public Unit {
 public:
  using Unit::Unit;
  bool ReadSettings(const std::string& block) override;
  const GroupBoxSettings& Settings() const { return settings_; }

 private:
  GroupBoxSettings settings_;
};
