// EditBox: a single-line text box. Its content is what the control holds;
// the unit keeps the copy it last read, and raises ContentChanged for every
// change the user makes.
#pragma once
#include <cstdint>
#include <string>

#include "form_runtime/unit.h"
#include "form_units/unit_settings.h"
#include "runtime_interface/identifiers.h"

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
