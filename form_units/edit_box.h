// EditBox: a single-line text box. Its content is what the control holds;
// the unit keeps the copy it last read, and raises ContentChanged for every
// change the user makes.
#pragma once
#include <cstdint>
#include <string>

#include "form_runtime/unit.h"
#include "runtime_interface/identifiers.h"

struct EditBoxSettings {
  int32_t border = 1;  // sunken edge
  uint32_t text_colour = 0x000000u;
  uint32_t background_colour = 0xFFFFFFu;
  bool hide_selection = true;
  int32_t maximum_length = 0;  // 0: no limit of the box's own
  bool multi_line = false;
  int32_t scroll_bars = 0;
  int32_t alignment = 0;
  int32_t input_mode = 0;  // 0 ordinary, 1 read-only, 2 masked, 3+ numeric and date modes
  int32_t password_character = 42;
  int32_t case_conversion = 0;
  int32_t spin_buttons = 0;
  int32_t spin_minimum = 0, spin_maximum = 100;
  int32_t selection_start = 0, selection_length = 0;
  std::string font;
  std::string content;
  std::string data_source, data_column;
};

class EditBox final : public Unit {
 public:
  static constexpr int32_t kContent = property::kEditBoxContent - property::kFirstKindProperty;

  using Unit::Unit;
  bool ReadSettings(const std::string& block) override;
  bool KindPropertyType(int32_t index, PropertyType& type) const override;
  bool GetKindProperty(int32_t index, PropertyValue& out) override;
  bool SetKindProperty(int32_t index, const PropertyValue& value) override;

  const EditBoxSettings& Settings() const { return settings_; }
  const std::string& StoredContent() const { return content_; }

  // The control reports that its text changed.
  void ControlTextChanged();
  // Whether the box claims `key_code` from the window's keyboard handling:
  // Enter, when it is multi-line and writable.
  bool ClaimsKey(int32_t key_code) const;

 private:
  EditBoxSettings settings_;
  std::string content_;
  bool setting_text_ = false;
};
