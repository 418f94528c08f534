// ComboBox: a drop-down list with an editable text field. The field's text is
// ComboBox::Content, the list's selection ComboBox::CurrentSelection.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "form_runtime/unit.h"
#include "form_units/unit_settings.h"
#include "runtime_interface/identifiers.h"

class ComboBox final : public Unit {
 public:
  static constexpr int32_t kContent = property::kComboBoxContent - property::kFirstKindProperty;
  static constexpr int32_t kCurrentSelection = property::kComboBoxCurrentSelection - property::kFirstKindProperty;
  static constexpr int32_t kMinimumDropDownHeight = 160;

  using Unit::Unit;
  bool ReadSettings(const std::string& block) override;
  bool KindPropertyType(int32_t index, PropertyType& type) const override;
  bool GetKindProperty(int32_t index, PropertyValue& out) override;
  bool SetKindProperty(int32_t index, const PropertyValue& value) override;

  const ComboBoxSettings& Settings() const { return settings_; }
  // The stored selection clamped to -1 .. item count - 1.
  int32_t InitialSelection() const;
  // The height the control is created with: styles 1 and 2 open their list
  // inside it, so they get at least 160 pixels.
  int32_t CreationHeight() const;

 private:
  ComboBoxSettings settings_;
  std::string content_;
  int32_t selection_ = -1;
};
