// From an edit box's change to the routine bound to it.
#include <doctest/doctest.h>

#include <string>
#include <vector>

#include "calculator/main_window_ids.h"
#include "form_runtime/event_delivery.h"
#include "form_runtime/property_access.h"
#include "form_runtime/runtime_state.h"
#include "form_runtime/unit_events.h"
#include "tests/support/loaded_window.h"
#include "tests/support/test_code_map.h"

namespace {
// Each routine records its name, what the box held when it ran and the event source.
struct Run {
  std::string routine;
  std::string text;
  EventSource source;
};
// Filled by Record in the order the routines run. Each test must start with it empty, as the
// counts are exact.
std::vector<Run> runs;
// Bound routines take no arguments, so this is how they reach the window under test. It must be
// set before an event is raised.
LoadedMainWindow* current = nullptr;

// The box is read while the routine is still running, so the stored text proves that the change
// came before the call. The event source is likewise taken during the delivery.
void Record(const char* routine, uint32_t box) {
  runs.push_back({routine, current->ReadText(box, property::kEditBoxContent), CurrentEventSource()});
}
void MinRoutine() { Record("min", unit::kMinThrowRatio); }
void MaxRoutine() { Record("max", unit::kMaxThrowRatio); }
void DiagonalRoutine() { Record("diagonal", unit::kDiagonal); }
const TestCodeMap kMap(MinRoutine, MaxRoutine, DiagonalRoutine);

struct Fixture : LoadedMainWindow {
  Fixture() : LoadedMainWindow(kMap.Map()) {
    // The base class has loaded the window by now, so a test counts only the runs its own edits
    // cause.
    runs.clear();
    current = this;
  }
};
}  // namespace

TEST_CASE("each change of a bound box runs its routine once, after the text changed") {
  Fixture w;
  w.Control(unit::kDiagonal).UserEdits("1");
  w.Control(unit::kDiagonal).UserEdits("12");
  w.Control(unit::kDiagonal).UserEdits("123");
  w.Control(unit::kMinThrowRatio).UserEdits("1.25");  // a paste is one change
  w.Control(unit::kMaxThrowRatio).UserEdits("");
  // The lines below index runs up to 4, so a wrong count has to stop the test here.
  REQUIRE(runs.size() == 5);
  const char* expected[][2] = {{"diagonal", "1"}, {"diagonal", "12"}, {"diagonal", "123"}, {"min", "1.25"}, {"max", ""}};
  for (size_t i = 0; i < runs.size(); ++i) {
    INFO("run " << i);
    CHECK(runs[i].routine == expected[i][0]);
    CHECK(runs[i].text == expected[i][1]);
  }
  CHECK(runs[0].source.window_id == kMainWindow);
  CHECK(runs[0].source.unit_id == unit::kDiagonal);
  CHECK(runs[3].source.unit_id == unit::kMinThrowRatio);
  CHECK(CurrentEventSource().unit_id == 0);  // none outside a delivery
}

TEST_CASE("while events are suppressed, changes reach no routine and are not delivered later") {
  Fixture w;
  RaiseEventSuppression();
  w.Control(unit::kDiagonal).UserEdits("5");
  // Calling the dispatcher directly gives 0 as well, so suppression holds in delivery itself,
  // whatever raised the event.
  CHECK(DispatchUnitEvent(kMainWindow, unit::kDiagonal, edit_box_event::kContentChanged, 0, nullptr) == 0);
  LowerEventSuppression();
  CHECK(runs.empty());
  // The count is already 0 here. If it went to -1, the next raise would only bring it back to 0
  // and would suppress nothing.
  LowerEventSuppression();  // never below 0
  CHECK(EventSuppressionCount() == 0);
  w.Control(unit::kDiagonal).UserEdits("50");
  // One run, from the edit to "50". A second would mean that the suppressed "5" had been kept and
  // delivered late.
  CHECK(runs.size() == 1);
}

TEST_CASE("events without a binding are dropped without a message") {
  Fixture w;
  // Another event of a bound box; a combo box binds nothing, nor does the window.
  CHECK(DispatchUnitEvent(kMainWindow, unit::kDiagonal, edit_box_event::kSpinPressed, 0, nullptr) == 0);
  CHECK(DispatchUnitEvent(kMainWindow, unit::kAspectRatio, combo_box_event::kItemConfirmed, 0, nullptr) == 0);
  CHECK(DispatchUnitEvent(kMainWindow, 0, window_event::kLoaded, 0, nullptr) == 0);
  // The same box with its bound event returns 1, so the zeros above come from the missing bindings
  // and not from a dispatcher that delivers nothing.
  CHECK(DispatchUnitEvent(kMainWindow, unit::kDiagonal, edit_box_event::kContentChanged, 0, nullptr) == 1);
  CHECK(runs.size() == 1);
  CHECK(w.host.reports.empty());
}

TEST_CASE("a binding whose offset resolves to no routine binds nothing") {
  // The map knows the minimum routine alone, so the diagonal's binding is in the definition but
  // its offset finds no function.
  const CodeMapEntry only_min[] = {{routine_offset::kOnMinThrowRatioChanged, MinRoutine}};
  const CodeMap map = {only_min, 1};
  LoadedMainWindow w(&map);
  // This window is made without Fixture, so the test must set current and empty runs itself.
  current = &w;
  runs.clear();
  w.Control(unit::kDiagonal).UserEdits("7");
  w.Control(unit::kMinThrowRatio).UserEdits("1");
  REQUIRE(runs.size() == 1);
  CHECK(runs[0].routine == "min");
}

TEST_CASE("a content write raises the box's event exactly once, before the write returns") {
  Fixture w;
  w.WriteText(unit::kDiagonal, property::kEditBoxContent, "42");
  REQUIRE(runs.size() == 1);
  CHECK(runs[0].text == "42");
  // A write that set the control's text twice could raise the change event twice, so the number of
  // calls is checked too.
  CHECK(w.Control(unit::kDiagonal).set_text_calls == 1);
}
