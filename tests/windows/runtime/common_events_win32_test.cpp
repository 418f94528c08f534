// The common keyboard and mouse events that the window's pre-translation
// raises for messages addressed to it or to its units, in the order the
// messages come; a consumed key raises none.
#include <doctest/doctest.h>

#include <vector>

#include "calculator/main_window_ids.h"
#include "form_runtime/unit_events.h"
#include "tests/support/definition_edits.h"
#include "tests/support/main_window_table.h"
#include "tests/windows/runtime/win32_main_window.h"

namespace {
using namespace common_event;
constexpr UnitId kOwn = kExpectedOwnEntryId;
constexpr UnitId kProportion = ExpectedUnitId("比例");

// Press and release go in with one SendInput call, so no other input can slip between them. They
// enter the system's input queue and reach whichever window has the focus, so the window must be
// active before the call.
void Key(UINT vk) {
  INPUT in[2] = {};
  in[0].type = in[1].type = INPUT_KEYBOARD;
  in[0].ki.wVk = in[1].ki.wVk = WORD(vk);
  in[1].ki.dwFlags = KEYEVENTF_KEYUP;
  SendInput(2, in, sizeof(INPUT));
}

// Takes screen pixels. Each entry of `buttons` becomes one INPUT that moves to the point and then
// applies its flags, and all go in with one call, so the clicks stay together and in order.
void Mouse(int x, int y, std::initializer_list<DWORD> buttons) {
  int cx = GetSystemMetrics(SM_CXSCREEN), cy = GetSystemMetrics(SM_CYSCREEN);
  std::vector<INPUT> in;
  for (DWORD flags : buttons) {
    INPUT i{};
    i.type = INPUT_MOUSE;
    // Absolute coordinates run from 0 to 65535 over the primary screen, whatever its size. Adding
    // half of cx rounds to the nearest step: on a screen 1024 wide, x = 100 gives (6553600 + 512)
    // / 1024 = 6400.
    i.mi.dx = LONG((x * 65536 + cx / 2) / cx);
    i.mi.dy = LONG((y * 65536 + cy / 2) / cy);
    i.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE;
    in.push_back(i);
  }
  SendInput(UINT(in.size()), in.data(), sizeof(INPUT));
}

// In screen coordinates, which is what Mouse takes, so no conversion is needed between the two.
POINT CentreOf(HWND h) {
  RECT r;
  GetWindowRect(h, &r);
  return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}
}  // namespace

TEST_CASE("a key typed into an edit box: pressed, character, the content's change, released") {
  Win32MainWindow w(EditedMainWindowBlock([](WindowDefinition& d) {
                      BindRecorders(d, unit::kDiagonal, {kKeyDown, kKeyUp, kCharacter, edit_box_event::kContentChanged});
                    }),
                    RecordingCodeMap());
  w.Activate();
  // SendInput names no target window, so the key would land elsewhere if the box did not hold the
  // focus.
  REQUIRE(GetFocus() == w.Of(unit::kDiagonal));
  // Drops whatever creation and activation raised, so that the comparison below covers the key
  // alone.
  RaisedEvents().clear();
  Key('7');
  w.Pump(100);
  INFO(Describe(RaisedEvents()));
  // The character comes before the content's change because it is raised ahead of the edit
  // control's own handling. The release comes last: a posted WM_CHAR is taken from the queue
  // before waiting keyboard input.
  CHECK(RaisedEvents() == std::vector<RaisedEvent>{{unit::kDiagonal, kKeyDown},
                                                   {unit::kDiagonal, kCharacter},
                                                   {unit::kDiagonal, edit_box_event::kContentChanged},
                                                   {unit::kDiagonal, kKeyUp}});
}

TEST_CASE("Tab is consumed: no key event for the box it leaves, the release goes to the next") {
  Win32MainWindow w(EditedMainWindowBlock([](WindowDefinition& d) {
                      // Both boxes record all three events, so a press or a character that leaked
                      // to either one would show up in the list.
                      BindRecorders(d, unit::kDiagonal, {kKeyDown, kKeyUp, kCharacter});
                      BindRecorders(d, unit::kMinThrowRatio, {kKeyDown, kKeyUp, kCharacter});
                    }),
                    RecordingCodeMap());
  w.Activate();
  RaisedEvents().clear();
  Key(VK_TAB);
  w.Pump(100);
  INFO(Describe(RaisedEvents()));
  // The focus has already moved when the release is taken from the queue, and keyboard input goes
  // to the window focused at that moment.
  CHECK(RaisedEvents() == std::vector<RaisedEvent>{{unit::kMinThrowRatio, kKeyUp}});
}

TEST_CASE("mouse buttons on a label and on the window's own client area") {
  Win32MainWindow w(EditedMainWindowBlock([](WindowDefinition& d) {
                      for (uint32_t id : {kProportion, uint32_t(0)})  // the label and the window
                        BindRecorders(
                            d, id, {kLeftButtonDown, kLeftButtonUp, kLeftDoubleClick, kRightButtonDown, kRightButtonUp});
                    }),
                    RecordingCodeMap());
  w.Activate();
  RaisedEvents().clear();
  POINT label = CentreOf(w.Of(kProportion));
  // Two clicks at one spot in a single call fall within the double-click time, so the second press
  // arrives as a double click in place of another button-down. Its release is an ordinary
  // button-up.
  Mouse(label.x, label.y, {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP});
  w.Pump(100);
  // A free spot of the client area, right of the footer's label and below the group boxes.
  POINT free{300, 324};
  // The spot is given in client coordinates, but Mouse needs screen ones.
  ClientToScreen(w.Top(), &free);
  Mouse(free.x, free.y, {MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP});
  w.Pump(100);
  INFO(Describe(RaisedEvents()));
  // Recorders bound under id 0 report the window's own entry id, kOwn.
  CHECK(RaisedEvents() == std::vector<RaisedEvent>{{kProportion, kLeftButtonDown},
                                                   {kProportion, kLeftButtonUp},
                                                   {kProportion, kLeftDoubleClick},
                                                   {kProportion, kLeftButtonUp},
                                                   {kOwn, kRightButtonDown},
                                                   {kOwn, kRightButtonUp}});
}

TEST_CASE("the wheel goes to the unit that has the focus") {
  Win32MainWindow w(
      EditedMainWindowBlock([](WindowDefinition& d) { BindRecorders(d, unit::kDiagonal, {kWheelTurned}); }),
      RecordingCodeMap());
  w.Activate();
  // Over the focused box: the wheel goes to the focus on some systems and
  // to the window under the mouse on others; here both are the same.
  POINT box = CentreOf(w.Of(unit::kDiagonal));
  // A zero flag adds no button, so this only moves the pointer.
  Mouse(box.x, box.y, {0});
  w.Pump(50);
  RaisedEvents().clear();
  INPUT in{};
  in.type = INPUT_MOUSE;
  in.mi.dwFlags = MOUSEEVENTF_WHEEL;
  // One notch towards the user. The negative amount travels in an unsigned field, where -120 wraps
  // to 0xFFFFFF88.
  in.mi.mouseData = DWORD(-WHEEL_DELTA);
  SendInput(1, &in, sizeof in);
  w.Pump(100);
  INFO(Describe(RaisedEvents()));
  CHECK(RaisedEvents() == std::vector<RaisedEvent>{{unit::kDiagonal, kWheelTurned}});
}
