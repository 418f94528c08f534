// Label: a caption drawn in one line. The caption is the unit's own: the
// stored one at first, then the text of the latest write.
#pragma once
#include <cstdint>
#include <string>

#include "form_runtime/unit.h"
#include "form_units/unit_settings.h"
#include "runtime_interface/identifiers.h"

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
