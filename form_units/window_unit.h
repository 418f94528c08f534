// The window's own record (entry 0 of its unit table): its settings, and the
// live state the window keeps while it exists.
#pragma once
#include <cstdint>
#include <string>

#include "form_runtime/unit.h"
#include "form_units/unit_settings.h"

// Border codes 1, 3 and 5 give the window a frame the user can resize, and
// only such a window opens maximised.
constexpr bool IsResizableBorder(int32_t border) { return border == 1 || border == 3 || border == 5; }

class WindowUnit final : public Unit {
 public:
  using Unit::Unit;
  bool ReadSettings(const std::string& block) override;
  const WindowSettings& Settings() const { return settings_; }

  // Live state while the window exists: the unit that had the focus when the
  // window was last deactivated (entry 0: none), and whether the window has
  // been activated before.
  size_t RememberedFocus() const { return remembered_focus_; }
  void RememberFocus(size_t entry) { remembered_focus_ = entry; }
  bool ActivatedBefore() const { return activated_before_; }
  void MarkActivated() { activated_before_ = true; }

 private:
  WindowSettings settings_;
  size_t remembered_focus_ = 0;
  bool activated_before_ = false;
};
