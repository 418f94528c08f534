// The FormData codec: MainWindow's encoded definition reads back with every
// field in place, re-encodes to the same bytes, and no malformed block can
// make the reader fail other than cleanly.
#include <doctest/doctest.h>

#include <ios>

#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "calculator/main_window_ids.h"
#include "form_runtime/form_data.h"
#include "form_runtime/unit_events.h"
#include "tests/support/gbk.h"
#include "tests/support/loaded_window.h"
#include "tests/support/main_window_table.h"

namespace {

// Tests the form definition codec on MainWindow's real block. ReadMain decodes it and stops the
// calling test if that fails, so later code can rely on windows[0] once its presence is checked.
// The decoded records are compared with the expected unit table and encoded again to the same
// bytes. Broken input is made in two ways: by cutting or patching the encoded bytes, and by
// spoiling the decoded tables before encoding them, which reaches the rules between records.
FormData ReadMain() {
  FormData d;
  REQUIRE(ReadFormData(MainWindowBlock(), d));
  return d;
}

// The kinds by the names the encoder is given, as the runtime lists them: a
// kind the encoder numbers otherwise fails the table below.
const std::map<std::string, UnitKind> kKindNames = {
#define KIND_NAMED(kind, number) {#kind, UnitKind::kind},
    FORM_UNIT_KINDS(KIND_NAMED)
#undef KIND_NAMED
};

// These labels are the units whose mouse pointer value differs from the others' in the table test.
bool IsResultLabel(uint32_t id) {
  for (uint32_t r : kExpectedResultLabels)
    if (id == r) return true;
  return false;
}

// Overwrites four bytes in place, low byte first, so the block keeps its length. The caller must
// make sure that at + 4 lies within it.
void PutU32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = uint8_t(v >> (8 * i));
}

}  // namespace

TEST_CASE("MainWindow's definition holds its window record and all 36 units in table order") {
  FormData d = ReadMain();
  REQUIRE(d.windows.size() == 1);
  const WindowDefinition& w = d.windows[0];
  CHECK(w.window_id == kMainWindow);
  // One record for the window itself plus the 36 units. The loop below indexes by the expected
  // table, so a shorter list must stop the test.
  REQUIRE(w.units.size() == 37);

  const UnitRecord& own = w.units[0];
  CHECK(own.unit_id == kExpectedOwnEntryId);
  CHECK(own.Kind() == UnitKind::Window);
  CHECK(own.name.empty());
  CHECK(own.parent == 0);
  CHECK(own.children.empty());
  CHECK(own.events.empty());
  CHECK(std::vector<int>{own.left, own.top, own.width, own.height} == std::vector<int>{50, 50, 906, 392});
  CHECK(own.flags == kUnitVisible);

  std::map<uint32_t, std::vector<uint32_t>> children;
  for (size_t i = 0; i < std::size(kExpectedUnits); ++i) {
    const ExpectedUnit& e = kExpectedUnits[i];
    // Entry 0 is the window's own record, so expected unit i is found at i + 1.
    const UnitRecord& u = w.units[i + 1];
    INFO("entry " << i + 1 << ": " << std::string(e.name));
    CHECK(u.unit_id == e.id);
    // at() throws for a kind name that is not in the map, which fails the test instead of quietly
    // adding an entry.
    CHECK(u.kind == KindWord(kKindNames.at(e.kind)));
    CHECK(u.name == Gbk(e.name));
    CHECK(u.comment.empty());
    CHECK(u.tag.empty());
    // An empty parent name in the expected table stands for a unit directly on the window, whose
    // parent is stored as 0.
    CHECK(u.parent == (*e.parent ? ExpectedUnitId(e.parent) : 0));
    CHECK(u.left == e.left);
    CHECK(u.top == e.top);
    CHECK(u.width == e.width);
    CHECK(u.height == e.height);
    CHECK(u.flags == (kUnitVisible | (e.tab_stop ? kUnitTabStop : 0)));
    CHECK(u.tab_order == 0);
    int32_t pointer;
    REQUIRE(u.mouse_pointer.size() == 4);
    // The value is kept as raw bytes in a string, so it is copied out rather than read through a
    // cast pointer. The size check before it keeps the copy within the string.
    std::memcpy(&pointer, u.mouse_pointer.data(), 4);
    CHECK(pointer == (IsResultLabel(e.id) ? 32513 : 0));
    // Collects the child lists from the parent fields in table order, to be held against the
    // stored lists below.
    if (u.parent) children[u.parent].push_back(u.unit_id);
  }
  // Each container lists exactly its units, in table order; nothing else has children.
  for (size_t i = 1; i < w.units.size(); ++i) {
    INFO("children of entry " << i);
    // For a unit that no record names as parent, the lookup makes an empty list, so its stored
    // list must be empty too. A missing, extra or reordered child fails the comparison.
    CHECK(w.units[i].children == children[w.units[i].unit_id]);
  }
  CHECK(children[ExpectedUnitId("分组框1")].size() == 16);
  CHECK(children[ExpectedUnitId("分组框3")].size() == 4);
  CHECK(children[ExpectedUnitId("分组框2")].size() == 10);
  CHECK(children[ExpectedUnitId("外形框1")].size() == 2);
}

TEST_CASE("exactly three records bind an event, each event 0 to its routine's offset") {
  FormData d = ReadMain();
  std::map<uint32_t, std::vector<EventBinding>> bound;
  for (const UnitRecord& u : d.windows[0].units)
    if (!u.events.empty()) bound[u.unit_id] = u.events;
  // With exactly three bound units, finding the three rows below leaves no room for a fourth
  // binding elsewhere.
  REQUIRE(bound.size() == 3);
  struct Row { uint32_t unit; int32_t offset; } rows[] = {
      {unit::kMinThrowRatio, routine_offset::kOnMinThrowRatioChanged},
      {unit::kMaxThrowRatio, routine_offset::kOnMaxThrowRatioChanged},
      {unit::kDiagonal, routine_offset::kOnDiagonalChanged},
  };
  for (const Row& r : rows) {
    INFO("unit " << std::hex << r.unit);
    // An unbound unit would get an empty list from this lookup, so the size must be required
    // before element 0 is read.
    REQUIRE(bound[r.unit].size() == 1);
    CHECK(bound[r.unit][0].event_index == edit_box_event::kContentChanged);
    CHECK(bound[r.unit][0].handler_offset == r.offset);
  }
}

TEST_CASE("the block re-encodes to the same bytes") {
  FormData d = ReadMain();
  // Equal bytes show that decoding lost nothing the block holds. The second read then shows that
  // equal bytes give equal structures.
  CHECK(WriteFormData(d) == MainWindowBlock());
  FormData again;
  REQUIRE(ReadFormData(WriteFormData(d), again));
  CHECK(again == d);
}

TEST_CASE("every truncation of the block fails the read") {
  std::vector<uint8_t> block = MainWindowBlock();
  FormData d;
  // Every cut in the first records and the last bytes, and a stride through
  // the rest (the icon and the diagram are long blocks).
  for (size_t n = 0; n < block.size(); n += (n < 4096 || n + 64 > block.size()) ? 1 : 61) {
    std::vector<uint8_t> cut(block.begin(), block.begin() + long(n));
    INFO("truncated to " << n << " bytes");
    CHECK_FALSE(ReadFormData(cut, d));
  }
}

TEST_CASE("malformed blocks fail the read") {
  const std::vector<uint8_t> good = MainWindowBlock();
  FormData d;
  // The untouched block must read first, or the failures below would prove nothing about the
  // spoiled bytes.
  REQUIRE(ReadFormData(good, d));
  // Offsets of the first fields (see the encoding in form_data.h).
  constexpr size_t kWindowCount = 8, kUnitCount = 16, kFirstKind = 24, kFirstName = 48;
  struct Row {
    const char* what;
    // Takes the whole vector rather than a position, because one row makes the block longer.
    std::function<void(std::vector<uint8_t>&)> spoil;
  } rows[] = {
      {"bad magic", [](auto& b) { b[0] ^= 0xFF; }},
      {"newer version", [](auto& b) { PutU32(b, 4, 2); }},
      {"huge window count", [](auto& b) { PutU32(b, kWindowCount, 0xFFFFFFFFu); }},
      {"two windows announced", [](auto& b) { PutU32(b, kWindowCount, 2); }},
      {"huge unit count", [](auto& b) { PutU32(b, kUnitCount, 0x7FFFFFFFu); }},
      {"unit count one short", [](auto& b) { PutU32(b, kUnitCount, 36); }},
      {"unknown kind", [](auto& b) { PutU32(b, kFirstKind, 0x00010003u); }},
      {"another library's kind", [](auto& b) { PutU32(b, kFirstKind, 0x00020001u); }},
      {"name longer than the block", [](auto& b) { PutU32(b, kFirstName, 0xFFFFFFF0u); }},
      {"trailing byte", [](auto& b) { b.push_back(0); }},
  };
  for (const Row& r : rows) {
    // Each row spoils a fresh copy, so faults do not pile up and hide which one was refused.
    std::vector<uint8_t> b = good;
    r.spoil(b);
    INFO(std::string(r.what));
    CHECK_FALSE(ReadFormData(b, d));
  }
}

// The spoiling is done on decoded records, so the bytes come from the encoder and the reader must
// find the fault by comparing records or field values. Several rows rely on the real table: entry
// 3 needs a name of at least one byte for the insert at position 1, and entry 32 has to exist.
TEST_CASE("inconsistent tables fail the read") {
  FormData base = ReadMain();
  struct Row {
    const char* what;
    std::function<void(WindowDefinition&)> spoil;
  } rows[] = {
      {"entry 0 is not the window", [](auto& w) { std::swap(w.units[0], w.units[1]); }},
      {"a second window record", [](auto& w) { w.units[5].kind = KindWord(UnitKind::Window); }},
      {"duplicate identifier", [](auto& w) { w.units[2].unit_id = w.units[1].unit_id; }},
      {"parent not in the table", [](auto& w) { w.units[1].parent = kAbsentUnitId; }},
      {"unit is its own parent", [](auto& w) { w.units[32].parent = w.units[32].unit_id; }},
      {"child not in the table", [](auto& w) { w.units[32].children.push_back(kAbsentUnitId); }},
      {"NUL inside a name", [](auto& w) { w.units[3].name.insert(1, 1, '\0'); }},
      {"mouse pointer shorter than its value", [](auto& w) { w.units[3].mouse_pointer = "\1"; }},
      {"no units at all", [](auto& w) { w.units.clear(); }},
  };
  for (const Row& r : rows) {
    // base is decoded once and copied for each row, which keeps the rows independent.
    FormData d = base;
    r.spoil(d.windows[0]);
    FormData out;
    INFO(std::string(r.what));
    CHECK_FALSE(ReadFormData(WriteFormData(d), out));
  }
}
