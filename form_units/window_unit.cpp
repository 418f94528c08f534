#include "form_units/window_unit.h"

#include "form_units/settings_reader.h"

bool WindowUnit::ReadSettings(const std::string& block) {
  SettingsReader r(block);
  if (r.Empty()) return r.Finish();
  WindowSettings& s = settings_;
  s.border = r.Choice();
  s.background_picture_layout = r.Choice();
  s.background_colour = r.Colour();
  s.maximise_button = r.Logical();
  s.minimise_button = r.Logical();
  s.control_box = r.Logical();
  s.start_position = r.Choice();
  s.movable = r.Logical();
  s.sound_playing_mode = r.Choice();
  s.enter_moves_focus = r.Logical();
  s.esc_closes_window = r.Logical();
  s.f1_opens_help = r.Logical();
  s.help_context = r.Integer();
  s.shown_in_taskbar = r.Logical();
  s.drag_by_any_point = r.Logical();
  s.window_shape = r.Choice();
  s.always_on_top = r.Logical();
  s.keep_title_active = r.Logical();
  s.class_name = r.Text();
  s.background_picture = r.Block();
  s.icon = r.Block();
  s.sound = r.Block();
  s.caption = r.Text();
  s.help_file = r.Text();
  return r.Finish();
}
