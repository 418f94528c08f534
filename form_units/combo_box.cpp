/*
 * Keeps a combo box's text and selection as copies beside its control. While the control exists, a
 * read refreshes the copy from it first; without one, the last copy answers. The copies start from
 * the settings block.
 */
#include "form_units/combo_box.h"

#include <algorithm>

#include "form_units/settings_reader.h"

bool ComboBox::ReadSettings(const std::string& block) {
  // The copies are filled even when the block does not parse; the result still reports the
  // failure.
  bool read = ReadSettingsBlock(block, settings_);
  content_ = settings_.content;
  selection_ = InitialSelection();
  return read;
}

int32_t ComboBox::InitialSelection() const {
  int32_t last = int32_t(settings_.items.size()) - 1;
  // With 3 items a stored 7 becomes 2 and a stored -5 becomes -1; with no items both bounds are
  // -1, so nothing is selected.
  return std::clamp(settings_.current_selection, -1, std::max(last, -1));
}

int32_t ComboBox::CreationHeight() const {
  const UnitRecord& r = Record();
  if (settings_.style == 1 || settings_.style == 2) return std::max(r.height, kMinimumDropDownHeight);
  return r.height;
}

bool ComboBox::KindPropertyType(int32_t index, PropertyType& type) const {
  if (index == kContent) type = PropertyType::Text;
  else if (index == kCurrentSelection) type = PropertyType::Integer;
  else return false;
  return true;
}

bool ComboBox::GetKindProperty(int32_t index, PropertyValue& out) {
  Control* c = GetControl();
  if (index == kContent) {
    if (c) content_ = c->Text();
    out = TextProperty(content_);
    return true;
  }
  if (index == kCurrentSelection) {
    if (c) selection_ = c->CurrentSelection();
    out = IntegerProperty(selection_);
    return true;
  }
  return false;
}

bool ComboBox::SetKindProperty(int32_t index, const PropertyValue& value) {
  if (index != kContent) return false;  // the program writes neither property
  content_ = value.text;
  if (Control* c = GetControl()) c->SetText(content_);
  return true;
}
