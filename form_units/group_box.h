// GroupBox: a frame with a caption in its top edge; a container of units.
#pragma once
#include <cstdint>
#include <string>

#include "form_runtime/unit.h"

struct GroupBoxSettings {
  int32_t caption_alignment = 0;  // 0 left, 1 centred, 2 right
  uint32_t text_colour = 0x000000u;
  uint32_t background_colour = 0xFF000000u;
  std::string font;
  std::string caption;
};

class GroupBox final : public Unit {
 public:
  using Unit::Unit;
  bool ReadSettings(const std::string& block) override;
  const GroupBoxSettings& Settings() const { return settings_; }

 private:
  GroupBoxSettings settings_;
};
