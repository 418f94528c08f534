// A live unit of a loaded window: its record, its kind's live state and the
// platform control behind it.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "form_runtime/control.h"
#include "form_runtime/form_data.h"
#include "form_runtime/property_value.h"

class WindowObject;

class Unit {
 public:
  Unit(WindowObject& window, size_t entry);
  virtual ~Unit();
  Unit(const Unit&) = delete;
  Unit& operator=(const Unit&) = delete;

  WindowObject& Window() const { return window_; }
  size_t Entry() const { return entry_; }  // the record's place in the unit table
  const UnitRecord& Record() const;
  uint32_t Id() const { return Record().unit_id; }
  UnitKind Kind() const { return Record().Kind(); }
  uint32_t WindowId() const;

  // The control while it exists: from its creation with the window until the
  // platform destroys it.
  Control* GetControl() const { return control_.get(); }
  void AttachControl(std::unique_ptr<Control> control) { control_ = std::move(control); }
  void ControlDestroyed() { control_.reset(); }

  // Reads the kind's settings block of the record; false when it does not
  // parse (cut short, or a format newer than this reader).
  virtual bool ReadSettings(const std::string& block) = 0;

  // The kind's own properties, `index` counted from 0 (property index - 8).
  // False when the kind has no such property.
  virtual bool KindPropertyType(int32_t index, PropertyType& type) const { return false; }
  virtual bool GetKindProperty(int32_t index, PropertyValue& out) { return false; }
  virtual bool SetKindProperty(int32_t index, const PropertyValue& value) { return false; }

 private:
  WindowObject& window_;
  size_t entry_;
  std::unique_ptr<Control> control_;
};
