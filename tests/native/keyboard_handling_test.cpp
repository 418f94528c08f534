// The window's keyboard handling: key codes, and what each key press does
// before the focused control sees it.
#include <doctest/doctest.h>

#include <string>

#include "calculator/main_window_ids.h"
#include "form_runtime/window_object.h"
#include "form_units/keyboard_handling.h"
#include "tests/support/definition_edits.h"
#include "tests/support/loaded_window.h"
#include "tests/support/main_window_table.h"

namespace {
// A key press is tested in two stages: KeyCode packs the key and its modifiers into one number,
// and KeyActionFor turns that number, the focused unit and the window's settings into an action.
// The first stage needs no window. The second reads the window object, so those cases create a
// LoadedMainWindow before looking up any unit. One of them uses the stored settings, the other an
// edited copy with Enter and Esc reversed.
constexpr UnitId kCaption = ExpectedUnitId("对角线尺寸1");

const Unit* UnitOf(uint32_t id) { return MainWindowObject().FindUnit(id); }

// Puts the action into words so that a failed check is readable. There is no default case, which
// lets a compiler warn when an action is added but not named here.
const char* Name(KeyAction a) {
  switch (a) {
    case KeyAction::PassOn: return "pass on";
    case KeyAction::MoveFocusForward: return "forward";
    case KeyAction::MoveFocusBackward: return "backward";
    case KeyAction::CloseWindow: return "close";
  }
  return "?";
}
}  // namespace

TEST_CASE("key codes: the key's low byte and a bit per modifier") {
  struct Row {
    uint32_t key;
    bool ctrl, shift, alt;
    int32_t code;
  };
  // Ctrl adds 0x2000, Shift 0x4000 and Alt 0x8000, so 0x41 with all three gives 0xE041. Keypad
  // digits 0x60 to 0x69 become the characters '0' to '9' before the modifiers are added: Ctrl with
  // 0x63 is 0x33 + 0x2000 = 0x2033.
  const Row rows[] = {
      {0x09, false, false, false, 9},       {0x09, false, true, false, 0x4009}, {0x09, true, false, false, 0x2009},
      {0x0D, false, false, false, 13},      {0x1B, false, false, false, 27},    {0x73, false, false, true, 0x8073},
      {0x41, true, true, true, 0xE041},     {0x60, false, false, false, '0'},   {0x69, false, false, false, '9'},
      {0x63, true, false, false, 0x2033},   {0x6A, false, false, false, 0x6A},  // the keypad's * stays itself
      {0x1A41, false, false, false, 0x41},  // only the low byte counts
  };
  for (const Row& r : rows) {
    INFO("key " << r.key << " ctrl " << r.ctrl << " shift " << r.shift << " alt " << r.alt);
    CHECK(KeyCode(r.key, r.ctrl, r.shift, r.alt) == r.code);
  }
}

TEST_CASE("MainWindow: Tab and Shift+Tab move, Esc closes, everything else goes on") {
  LoadedMainWindow w;
  struct Row {
    uint32_t focused;
    int32_t code;
    KeyAction action;
  };
  // A modifier makes a different code: Ctrl+Tab (0x2009) and Shift+Esc (0x401B) are passed on. A
  // focused value of 0 stands for no focused control.
  const Row rows[] = {
      {unit::kDiagonal, 9, KeyAction::MoveFocusForward},     {unit::kDiagonal, 0x4009, KeyAction::MoveFocusBackward},
      {unit::kDiagonal, 0x2009, KeyAction::PassOn},          {unit::kDiagonal, 0x6009, KeyAction::PassOn},
      {unit::kDiagonal, 13, KeyAction::PassOn},              {unit::kDiagonal, 27, KeyAction::CloseWindow},
      {unit::kDiagonal, 0x401B, KeyAction::PassOn},          {unit::kDiagonal, 'A', KeyAction::PassOn},
      {unit::kAspectRatio, 9, KeyAction::MoveFocusForward},  {unit::kAspectRatio, 27, KeyAction::CloseWindow},
      {unit::kAspectRatio, 13, KeyAction::PassOn},           {kCaption, 9, KeyAction::MoveFocusForward},
      {0, 27, KeyAction::CloseWindow},                       {0, 9, KeyAction::MoveFocusForward},
  };
  for (const Row& r : rows) {
    // std::hex stays in force for the rest of the stream, so the code is shown in hexadecimal too.
    INFO("focused " << std::hex << r.focused << " code " << r.code);
    // No focus has to be passed as a null pointer. Looking up 0 would not do, since id 0 is the
    // window's own record.
    KeyAction got = KeyActionFor(MainWindowObject(), r.focused ? UnitOf(r.focused) : nullptr, r.code);
    // One side is made a std::string so that the characters are compared, not two pointers.
    CHECK(Name(got) == std::string(Name(r.action)));
  }
}

TEST_CASE("the window's settings decide Enter and Esc; a multi-line box claims Enter") {
  LoadedMainWindow w(EditedMainWindowBlock([](WindowDefinition& d) {
                       // Starts from the stored settings, so only the two switches below differ
                       // from the real window.
                       WindowSettings window = SettingsOf<WindowSettings>(RecordOf(d, 0));
                       window.enter_moves_focus = true;
                       window.esc_closes_window = false;
                       RecordOf(d, 0).settings = SettingsBlock(window);
                       // Unlike the window's, these settings are built afresh: fields not named
                       // here take their defaults, not the stored values.
                       RecordOf(d, unit::kDiagonal).settings = SettingsBlock(EditBoxSettings{.multi_line = true});
                       RecordOf(d, unit::kMinThrowRatio).settings =
                           SettingsBlock(EditBoxSettings{.multi_line = true, .input_mode = 1});  // read-only
                     }),
                     nullptr);
  struct Row {
    uint32_t focused;
    int32_t code;
    KeyAction action;
  };
  // With Esc switched off, code 27 is passed on where the stored settings would close the window.
  // The two multi-line boxes differ in input mode, and that alone decides whether Enter stays with
  // the box.
  const Row rows[] = {
      {unit::kDiagonal, 13, KeyAction::PassOn},                 // claimed by the multi-line box
      {unit::kMinThrowRatio, 13, KeyAction::MoveFocusForward},  // read-only: no claim
      {unit::kAspectRatio, 13, KeyAction::MoveFocusForward},
      {unit::kAspectRatio, 27, KeyAction::PassOn},
      {unit::kDiagonal, 9, KeyAction::MoveFocusForward},        // Tab is never claimed
  };
  for (const Row& r : rows) {
    INFO("focused " << std::hex << r.focused << " code " << r.code);
    CHECK(Name(KeyActionFor(MainWindowObject(), UnitOf(r.focused), r.code)) == std::string(Name(r.action)));
  }
}
