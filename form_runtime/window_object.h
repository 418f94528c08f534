// A loaded window: its definition and one live unit per record of its unit
// table, the window's own record (entry 0) included.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "form_runtime/form_data.h"
#include "form_runtime/unit.h"

class WindowObject {
 public:
  explicit WindowObject(const WindowDefinition& definition);
  ~WindowObject();
  WindowObject(const WindowObject&) = delete;
  WindowObject& operator=(const WindowObject&) = delete;

  uint32_t Id() const { return definition_.window_id; }
  const WindowDefinition& Definition() const { return definition_; }

  // Makes one live unit per record through the platform's kind table and
  // reads each kind's settings; false when a kind is unknown or a settings
  // block does not parse.
  bool MakeUnits();

  size_t UnitCount() const { return units_.size(); }
  Unit& UnitAt(size_t entry) const { return *units_[entry]; }
  Unit& OwnUnit() const { return *units_[0]; }  // the window's own record
  // unit_id 0 is the window's own record; null when no unit carries the id.
  Unit* FindUnit(uint32_t unit_id) const;

  bool PlatformWindowExists() const { return platform_window_exists_; }
  void SetPlatformWindowExists(bool exists) { platform_window_exists_ = exists; }

 private:
  const WindowDefinition& definition_;
  std::vector<std::unique_ptr<Unit>> units_;
  bool platform_window_exists_ = false;
};
