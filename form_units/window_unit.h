// The window's own record (entry 0 of its unit table): its settings, and the
// live state the window keeps while it exists.
#pragma once
#include <cstdint>
#include <string>

#include "form_runtime/unit.h"

struct WindowSettings {
  int32_t border = 2;  // 2: fixed frame with caption, not resizable
  int32_t background_picture_layout = 1;
  uint32_t background_colour = 0xFF000000u;
  bool maximise_button = true;
  bool minimise_button = true;
  bool control_box = true;
  int32_t start_position = 0;  // 0 stored position, 1 centred, 2 minimised, 3 maximised
  bool movable = true;
  int32_t sound_playing_mode = 0;
  bool enter_moves_focus = false;
  bool esc_closes_window = false;
  bool f1_opens_help = false;
  int32_t help_context = 0;
  bool shown_in_taskbar = true;
  bool drag_by_any_point = false;
  int32_t window_shape = 0;
  bool always_on_top = false;
  bool keep_title_active = false;
  std::string class_name;
  std::string background_picture;
  std::string icon;  // an icon file's bytes
  std::string sound;
  std::string caption;  // GBK
  std::string help_file;
};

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
