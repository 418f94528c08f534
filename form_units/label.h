// Label: a caption drawn in one line. The caption is the unit's own: the
// stored one at first, then the text of the latest write.
#pragma once
#include <cstdint>
#include <string>

#include "form_runtime/unit.h"
#include "runtime_interface/identifiers.h"

struct LabelSettings {
  int32_t text_effect = 0;
  int32_t gradient_border_width = 8;
  int32_t border = 0;  // 0 none ... 5 one-pixel black line, 6 gradient
  uint32_t gradient_border_colours[3] = {0x808080u, 0xFFFFFFu, 0x808080u};
  uint32_t text_colour = 0x000000u;
  uint32_t background_colour = 0xFF000000u;
  int32_t background_picture_layout = 1;
  int32_t gradient_background = 0;
  uint32_t gradient_background_colours[3] = {0x808080u, 0xFFFFFFu, 0x808080u};
  int32_t horizontal_alignment = 0;  // 0 left, 1 centred, 2 right
  int32_t vertical_alignment = 1;    // 0 top, 1 centred, 2 bottom
  bool word_wrap = false;
  std::string font;
  std::string background_picture;
  std::string caption;
  std::string data_source, data_column;
};

class Label final : public Unit {
 public:
  static constexpr int32_t kCaption = property::kLabelCaption - property::kFirstKindProperty;

  using Unit::Unit;
  bool ReadSettings(const std::string& block) override;
  bool KindPropertyType(int32_t index, PropertyType& type) const override;
  bool GetKindProperty(int32_t index, PropertyValue& out) override;
  bool SetKindProperty(int32_t index, const PropertyValue& value) override;

  const LabelSettings& Settings() const { return settings_; }
  const std::string& Caption() const { return caption_; }

 private:
  LabelSettings settings_;
  std::string caption_;
};
