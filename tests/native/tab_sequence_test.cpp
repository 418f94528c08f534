// The Tab sequence of MainWindow: which units it reaches and in what order,
// from candidates and from units that are none.
#include <doctest/doctest.h>

#include <string>
#include <vector>

#include "form_runtime/window_object.h"
#include "form_units/tab_sequence.h"
#include "tests/support/definition_edits.h"
#include "tests/support/gbk.h"
#include "tests/support/loaded_window.h"

namespace {
// Looks the unit up by id and dereferences the result unchecked, so the id has to name a unit of
// the loaded window. Each test builds its LoadedMainWindow before calling this.
size_t EntryOf(uint32_t id) { return MainWindowObject().FindUnit(id)->Entry(); }
// Record names are GBK bytes; converting them to UTF-8 lets them compare equal to the Chinese
// literals in this source.
std::string NameOf(size_t entry) { return Utf8FromGbk(MainWindowObject().UnitAt(entry).Record().name); }

std::vector<std::string> Names(const std::vector<size_t>& entries) {
  std::vector<std::string> names;
  for (size_t e : entries) names.push_back(NameOf(e));
  return names;
}
}  // namespace

TEST_CASE("MainWindow's sequence is the five input units in reverse table order") {
  LoadedMainWindow w;
  CHECK(TabCandidates(MainWindowObject()) == std::vector<size_t>{25, 16, 14, 7, 5});
  CHECK(Names(TabCandidates(MainWindowObject())) ==
        std::vector<std::string>{"对角线尺寸", "最小投射比", "最大投射比", "组合框1", "边框组合"});
  // The optional is dereferenced on the next line, so an empty result has to end the test here.
  REQUIRE(FirstTabCandidate(MainWindowObject()).has_value());
  CHECK(*FirstTabCandidate(MainWindowObject()) == EntryOf(unit::kDiagonal));
}

TEST_CASE("Tab and Shift+Tab from each unit") {
  LoadedMainWindow w;
  struct Row {
    const char* from;
    size_t entry;
    const char* forward;
    const char* backward;
  };
  // Each row is one start unit with both neighbours. The candidates are 25, 16, 14, 7, 5, so
  // forward means a lower entry, wrapping from 5 to 25. Entry 20 would sit between 25 and 16:
  // forward gives 16, backward 25. Entries 36 and 28 would come before 25, so backward wraps to 5.
  const Row rows[] = {
      {"对角线尺寸", 25, "最小投射比", "边框组合"},
      {"最小投射比", 16, "最大投射比", "对角线尺寸"},
      {"最大投射比", 14, "组合框1", "最小投射比"},
      {"组合框1", 7, "边框组合", "最大投射比"},
      {"边框组合", 5, "对角线尺寸", "组合框1"},
      // Not candidates: the place they would take among the candidates decides.
      {"投影高度1", 20, "最小投射比", "对角线尺寸"},
      {"分组框2", 36, "对角线尺寸", "边框组合"},
      {"分组框3", 28, "对角线尺寸", "边框组合"},
      {"边框宽度", 6, "边框组合", "组合框1"},
      {"混响6", 4, "对角线尺寸", "边框组合"},  // no candidate lies at or below entry 4
      {"修改对角线尺寸请重新输入1", 2, "对角线尺寸", "边框组合"},
  };
  for (const Row& r : rows) {
    INFO(r.from);
    // Ties the name to the entry number, so a table that has shifted stops the test here and not
    // with a misleading neighbour.
    REQUIRE(NameOf(r.entry) == r.from);
    std::optional<size_t> forward = NextInTabSequence(MainWindowObject(), r.entry, true);
    std::optional<size_t> backward = NextInTabSequence(MainWindowObject(), r.entry, false);
    REQUIRE(forward.has_value());
    REQUIRE(backward.has_value());
    CHECK(NameOf(*forward) == r.forward);
    CHECK(NameOf(*backward) == r.backward);
  }
}

// Other non-candidates do get a neighbour, so the empty result belongs to entry 0, the window,
// alone.
TEST_CASE("Tab on the window itself moves nothing") {
  LoadedMainWindow w;
  CHECK_FALSE(NextInTabSequence(MainWindowObject(), 0, true).has_value());
  CHECK_FALSE(NextInTabSequence(MainWindowObject(), 0, false).has_value());
}

TEST_CASE("hidden and disabled units drop out, and come back") {
  LoadedMainWindow w;
  w.Control(unit::kMinThrowRatio).visible = false;
  w.Control(unit::kAspectRatio).enabled = false;
  CHECK(Names(TabCandidates(MainWindowObject())) == std::vector<std::string>{"对角线尺寸", "最大投射比", "边框组合"});
  // From a unit that dropped out, its place still counts.
  CHECK(NameOf(*NextInTabSequence(MainWindowObject(), EntryOf(unit::kMinThrowRatio), true)) == "最大投射比");
  // The candidates are now 25, 14 and 5. The hidden unit is entry 16, so forward lands on 14 and
  // backward on 25.
  CHECK(NameOf(*NextInTabSequence(MainWindowObject(), EntryOf(unit::kMinThrowRatio), false)) == "对角线尺寸");
  w.Control(unit::kMinThrowRatio).visible = true;
  w.Control(unit::kAspectRatio).enabled = true;
  CHECK(TabCandidates(MainWindowObject()).size() == 5);
}

TEST_CASE("a unit without its tab stop, or without a control, is no candidate") {
  // The flag is cleared in the definition block before the window is loaded from it, while the
  // second half of the test changes the live unit.
  LoadedMainWindow w(
      EditedMainWindowBlock([](WindowDefinition& d) { RecordOf(d, unit::kBorder).flags &= ~kUnitTabStop; }), nullptr);
  CHECK(Names(TabCandidates(MainWindowObject())) ==
        std::vector<std::string>{"对角线尺寸", "最小投射比", "最大投射比", "组合框1"});
  // This unit's record still has its tab stop flag; losing the control is enough to drop it.
  MainWindowObject().UnitAt(EntryOf(unit::kDiagonal)).ControlDestroyed();
  CHECK(Names(TabCandidates(MainWindowObject())) == std::vector<std::string>{"最小投射比", "最大投射比", "组合框1"});
}

TEST_CASE("tab order comes first, the entry number second") {
  // The border unit has the lowest entry, yet -1 puts it first. The diagonal (25) and the maximum
  // throw ratio (14) share order 2, so the higher entry goes first. The two unedited units fall
  // between.
  LoadedMainWindow w(EditedMainWindowBlock([](WindowDefinition& d) {
                       RecordOf(d, unit::kDiagonal).tab_order = 2;
                       RecordOf(d, unit::kBorder).tab_order = -1;
                       RecordOf(d, unit::kMaxThrowRatio).tab_order = 2;
                     }),
                     nullptr);
  CHECK(Names(TabCandidates(MainWindowObject())) ==
        std::vector<std::string>{"边框组合", "最小投射比", "组合框1", "对角线尺寸", "最大投射比"});
  CHECK(NameOf(*FirstTabCandidate(MainWindowObject())) == "边框组合");
  // The maximum throw ratio is now last, so going forward wraps to the new first unit.
  CHECK(NameOf(*NextInTabSequence(MainWindowObject(), EntryOf(unit::kMaxThrowRatio), true)) == "边框组合");
}
