// The window's keyboard handling with real controls and the real message
// path: the focus at start, Tab and Shift+Tab, Enter, Esc, the focus kept
// across deactivation, and the close requests with their events.
#include <doctest/doctest.h>

#include <string>
#include <vector>

#include "calculator/main_window_ids.h"
#include "form_runtime/message_loop.h"
#include "form_runtime/unit_events.h"
#include "form_runtime/window_object.h"
#include "tests/support/definition_edits.h"
#include "tests/support/gbk.h"
#include "tests/support/main_window_table.h"
#include "tests/windows/runtime/win32_main_window.h"

namespace {
using namespace common_event;
using namespace window_event;
// The window's own events are recorded under this id, although BindRecorders below is given 0 to
// name the window itself.
constexpr UnitId kOwn = kExpectedOwnEntryId;

// Looks an id up in the table so that a failed check prints a unit's name. 0 has a text of its own
// because FocusedUnit() gives it while another window is active; an id outside the table still
// yields a printable string.
const char* NameOf(uint32_t id) {
  if (id == 0) return "(the window or none)";
  for (const ExpectedUnit& e : kExpectedUnits)
    if (e.id == id) return e.name;
  return "(another unit)";
}

// Presses the key where the focus is and lets the loop handle it.
void Press(Win32MainWindow& w, UINT key, bool shift = false) {
  // The focus is read afresh for each key, so repeated presses follow it from control to control.
  // Posting only queues the key; the Pump must come after it, or the next check would see the old
  // focus.
  PostKey(GetFocus(), key, shift);
  w.Pump();
}
}  // namespace

TEST_CASE("the window opens with the focus in 对角线尺寸, its caret at the start") {
  Win32MainWindow w;
  w.Activate();
  CHECK(GetActiveWindow() == w.Top());
  CHECK(std::string(NameOf(w.FocusedUnit())) == "对角线尺寸");
  CHECK(GetFocus() == w.Of(unit::kDiagonal));
  // Start and end both 0: nothing is selected, and typing goes in before the first character.
  CHECK(EditSelection(w.Of(unit::kDiagonal)) == MAKELONG(0, 0));
}

TEST_CASE("Tab runs through the five input units and round; Shift+Tab backwards") {
  Win32MainWindow w;
  w.Activate();
  // Both expected lists count from this unit; another start would rotate them and make their
  // failures hard to read.
  REQUIRE(w.FocusedUnit() == unit::kDiagonal);
  std::vector<std::string> forward, backward;
  // The fifth press must come round to 对角线尺寸, so the backward run starts from the same unit as
  // this one.
  for (int i = 0; i < 5; ++i) {
    Press(w, VK_TAB);
    forward.push_back(NameOf(w.FocusedUnit()));
  }
  CHECK(forward == std::vector<std::string>{"最小投射比", "最大投射比", "组合框1", "边框组合", "对角线尺寸"});
  for (int i = 0; i < 5; ++i) {
    Press(w, VK_TAB, true);
    backward.push_back(NameOf(w.FocusedUnit()));
  }
  CHECK(backward == std::vector<std::string>{"边框组合", "组合框1", "最大投射比", "最小投射比", "对角线尺寸"});
  // Nothing of the keys reached the controls' texts.
  CHECK(w.ReadText(unit::kDiagonal, property::kEditBoxContent).empty());
  CHECK(w.ReadText(unit::kMinThrowRatio, property::kEditBoxContent).empty());
  // 80mm is the start content, so neither Tab passing through the box typed into it or changed its
  // choice.
  CHECK(w.ReadText(unit::kBorder, property::kComboBoxContent) == "80mm");
}

TEST_CASE("Tab from the field of a combo box counts as the combo box; Ctrl+Tab is not treated") {
  Win32MainWindow w;
  w.Activate();
  // A combo box with an edit field hands the focus on to that inner window. The two REQUIREs
  // confirm that the key goes to the field while the unit found is still the combo box.
  SetFocus(w.Of(unit::kAspectRatio));
  w.Pump();
  REQUIRE(GetFocus() != w.Of(unit::kAspectRatio));  // the field inside the box holds it
  REQUIRE(w.FocusedUnit() == unit::kAspectRatio);
  Press(w, VK_TAB);
  CHECK(std::string(NameOf(w.FocusedUnit())) == "边框组合");
  // The last argument adds Ctrl. A plain Tab from 边框组合 would go on to 对角线尺寸, so an unchanged name
  // shows that the key was left alone.
  PostKey(GetFocus(), VK_TAB, false, true);
  w.Pump();
  CHECK(std::string(NameOf(w.FocusedUnit())) == "边框组合");
}

TEST_CASE("Enter in an edit box changes nothing and moves no focus") {
  Win32MainWindow w;
  w.Activate();
  HWND diagonal = w.Of(unit::kDiagonal);
  // Typed as characters straight into the control; the change makes the routine fill the 投影宽度
  // label, which the REQUIRE below needs before the "x" can serve as a marker.
  SendMessageW(diagonal, WM_CHAR, '1', 1);
  SendMessageW(diagonal, WM_CHAR, '2', 1);
  w.Pump();
  std::string before = w.ReadText(unit::kPictureWidth, property::kLabelCaption);  // 投影宽度, written by the routine
  REQUIRE_FALSE(before.empty());
  w.WriteText(unit::kPictureWidth, property::kLabelCaption, "x");  // so a routine run would show
  // Enter reaches a control as a key and as the character '\r'. Both are posted, so neither may
  // add to "12" or start the routine, which would overwrite the "x".
  PostKey(diagonal, VK_RETURN);
  PostMessageW(diagonal, WM_CHAR, '\r', 1);
  w.Pump();
  CHECK(w.ReadText(unit::kDiagonal, property::kEditBoxContent) == "12");
  CHECK(w.ReadText(unit::kPictureWidth, property::kLabelCaption) == "x");
  CHECK(GetFocus() == diagonal);
  CHECK(w.Open());
}

TEST_CASE("Esc closes the window from an edit box and from an open combo list, and the loop ends") {
  struct Row {
    const char* name;
    uint32_t focus;
    bool drop_down;
  };
  const Row rows[] = {{"对角线尺寸", unit::kDiagonal, false},
                      {"最大投射比", unit::kMaxThrowRatio, false},
                      {"组合框1 with its list open", unit::kAspectRatio, true},
                      {"边框组合 with its list open", unit::kBorder, true}};
  for (const Row& r : rows) {
    INFO(r.name);
    // Each row needs a window of its own, because Esc destroys it.
    Win32MainWindow w;
    w.Activate();
    SetFocus(w.Of(r.focus));
    if (r.drop_down) {
      SendMessageW(w.Of(r.focus), CB_SHOWDROPDOWN, TRUE, 0);
      w.Pump();
      // With its list down a combo box would normally take Esc for itself and close only the list,
      // so the list must really be open for these rows to test anything.
      REQUIRE(SendMessageW(w.Of(r.focus), CB_GETDROPPEDSTATE, 0, 0) != 0);
    }
    PostKey(GetFocus(), VK_ESCAPE);
    RunMessageLoop();  // returns on the quit message the window's end posts
    CHECK_FALSE(w.Open());
    CHECK(w.Top() == nullptr);
  }
}

TEST_CASE("every close request raises CloseAsked and MayEnd, then BeingDestroyed while the window is destroyed") {
  struct Row {
    const char* name;
    // Requests to the frame go to top, keys to the focused control. The lambdas capture nothing,
    // which is what lets them convert to this plain function pointer.
    void (*ask)(HWND top, HWND focused);
  };
  // In the Alt+F4 row the LPARAM is 0x20000001: a repeat count of 1, and bit 29, which says that
  // Alt is held.
  const Row rows[] = {
      {"the close box and the system menu's Close",
       [](HWND top, HWND) { PostMessageW(top, WM_SYSCOMMAND, SC_CLOSE, 0); }},
      {"Alt+F4", [](HWND, HWND focused) { PostMessageW(focused, WM_SYSKEYDOWN, VK_F4, LPARAM(1 | 1 << 29)); }},
      {"Esc", [](HWND, HWND focused) { PostKey(focused, VK_ESCAPE); }},
      {"WM_CLOSE", [](HWND top, HWND) { PostMessageW(top, WM_CLOSE, 0, 0); }},
  };
  for (const Row& r : rows) {
    INFO(r.name);
    Win32MainWindow w(EditedMainWindowBlock([](WindowDefinition& d) {
                        BindRecorders(d, 0, {kCloseAsked, kMayEnd, kBeingDestroyed});
                      }),
                      RecordingCodeMap());
    w.Activate();
    // Drops whatever was recorded up to here, so the list checked below holds only what the close
    // request raised.
    RaisedEvents().clear();
    r.ask(w.Top(), GetFocus());
    RunMessageLoop();
    CHECK_FALSE(w.Open());
    CHECK(RaisedEvents() == std::vector<RaisedEvent>{{kOwn, kCloseAsked}, {kOwn, kMayEnd}, {kOwn, kBeingDestroyed}});
    INFO(Describe(RaisedEvents()));
  }
}

TEST_CASE("activation: the window's focus events, the unit's, then FirstActivation once and Activated every time") {
  Win32MainWindow w(EditedMainWindowBlock([](WindowDefinition& d) {
                      BindRecorders(d, 0, {kGotFocus, kLostFocus, kActivated, kDeactivated, kFirstActivation});
                      BindRecorders(d, unit::kDiagonal, {kGotFocus, kLostFocus});
                      BindRecorders(d, unit::kMaxThrowRatio, {kGotFocus, kLostFocus});
                    }),
                    RecordingCodeMap());
  w.Activate();
  // The load itself showed and activated the window; what it raised came in
  // this order.
  std::vector<RaisedEvent> first = RaisedEvents();
  INFO("first activation: " << Describe(first));
  // The window first takes the focus itself and then passes it on, hence its GotFocus and
  // LostFocus before the unit's GotFocus; the activation events follow once the focus has settled.
  CHECK(first == std::vector<RaisedEvent>{{kOwn, kGotFocus},
                                          {kOwn, kLostFocus},
                                          {unit::kDiagonal, kGotFocus},
                                          {kOwn, kFirstActivation},
                                          {kOwn, kActivated}});

  // Moves off 对角线尺寸, the unit focused at start, so that a restored focus can be told from a fresh
  // choice. The events of this move are cleared after the Pump.
  SetFocus(w.Of(unit::kMaxThrowRatio));
  w.Pump();
  RaisedEvents().clear();
  HWND other = driver::OpenOtherWindow();  // shown, so it takes the activation at once
  SetForegroundWindow(other);
  // The system may refuse SetForegroundWindow, so the window is also activated within the thread.
  SetActiveWindow(other);
  w.Pump(50);
  std::vector<RaisedEvent> away = RaisedEvents();
  INFO("deactivation: " << Describe(away));
  CHECK(away == std::vector<RaisedEvent>{{kOwn, kDeactivated}, {unit::kMaxThrowRatio, kLostFocus}});

  RaisedEvents().clear();
  w.Activate();
  std::vector<RaisedEvent> back = RaisedEvents();
  INFO("second activation: " << Describe(back));
  // The unit that had the focus gets it back, not the first candidate; no 8 again.
  CHECK(back == std::vector<RaisedEvent>{
                    {kOwn, kGotFocus}, {kOwn, kLostFocus}, {unit::kMaxThrowRatio, kGotFocus}, {kOwn, kActivated}});
  CHECK(std::string(NameOf(w.FocusedUnit())) == "最大投射比");
  DestroyWindow(other);
}

TEST_CASE("switching to another window and back returns the focus to the unit that had it") {
  // 对角线尺寸 is left out because it gets the focus at start and would pass without any restoring;
  // 边框组合 adds the case where a combo box's inner field held the focus.
  const uint32_t units[] = {unit::kMaxThrowRatio, unit::kBorder, unit::kMinThrowRatio};
  for (uint32_t unit : units) {
    INFO(NameOf(unit));
    Win32MainWindow w;
    w.Activate();
    SetFocus(w.Of(unit));
    w.Pump();
    HWND other = driver::OpenOtherWindow();
    SetForegroundWindow(other);
    SetActiveWindow(other);
    w.Pump(50);
    // Proves that the focus really left; otherwise the check after the return would pass with
    // nothing restored.
    CHECK(w.FocusedUnit() == 0);
    w.Activate();
    CHECK(std::string(NameOf(w.FocusedUnit())) == NameOf(unit));
    DestroyWindow(other);
  }
}
