// ComboBox: a drop-down list with an editable text field. The field's text is
// ComboBox::Content, the list's selection ComboBox::CurrentSelection.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "form_runtime/unit.h"
#include "runtime_interface/identifiers.h"

struct ComboBoxSettings {
  int32_t style = 1;  // 0 list always shown, 1 drop-down with a text field, 2 drop-down list only
  int32_t maximum_length = 0;
  int32_t selection_start = 0, selection_length = 0;
  bool sorted = false;
  int32_t extra_item_height = 1;
  uint32_t text_colour = 0x000000u;
  uint32_t background_colour = 0xFFFFFFu;
  int32_t current_selection = -1;
  std::string font;
  std::string item_values;  // one 32-bit value per item
  std::string content;
  std::vector<std::string> items;
  std::string data_source, data_column;
  bool reported_logical = false;
};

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
