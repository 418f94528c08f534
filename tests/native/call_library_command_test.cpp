// CallLibraryCommand and the CommandTable.
#include "form_runtime/library_commands/command_table.h"
#include "form_runtime/library_commands/format_number.h"
#include "form_runtime/library_commands/round_number.h"
#include "form_runtime/library_commands/tangent.h"
#include "form_runtime/library_commands/to_number.h"
#include "form_runtime/library_commands/to_text.h"
#include "tests/native/command_test_support.h"

namespace {
// A command that writes nothing: what comes back is what the call began with.
void WritesNothing(TypedValue*, int32_t, const TypedValue*) {}
// A command that writes only its low word.
void WritesLowWord(TypedValue* result, int32_t count, const TypedValue*) { result->low = uint32_t(count); }
}  // namespace

// The two helper commands leave some or all of the result unwritten, so the words they skip show
// what CallLibraryCommand put there before the call. A command that fills only one word depends on
// the other two being 0.
TEST_CASE("CallLibraryCommand starts from three zero words") {
  TypedValue none = CallLibraryCommand(WritesNothing, 0, nullptr);
  CHECK(none.low == 0);
  CHECK(none.high == 0);
  CHECK(none.type == 0);
  // The count 7 comes back as the low word. The null argument pointer is fine here because the
  // command never reads it.
  TypedValue low = CallLibraryCommand(WritesLowWord, 7, nullptr);
  CHECK(low.low == 7);
  CHECK(low.high == 0);
  CHECK(low.type == 0);
}

TEST_CASE("CommandTable lists the five commands in the library's order") {
  struct Row {
    const char* name;
    LibraryCommand command;
  };
  const Row rows[] = {
      {"ToNumber", ToNumber}, {"FormatNumber", FormatNumber}, {"RoundNumber", RoundNumber},
      {"ToText", ToText},     {"Tangent", Tangent},
  };
  // This has to stop the test, since the loop below indexes rows by kCommandCount and rows holds
  // five entries.
  REQUIRE(kCommandCount == 5);
  for (uint32_t i = 0; i < kCommandCount; ++i) {
    CAPTURE(rows[i].name);
    // The extra parentheses hand doctest a finished bool, so it does not take the comparison apart
    // and try to print function pointers.
    CHECK((CommandTable[i] == rows[i].command));
  }
}

TEST_CASE("every command leaves the result's type word 0 and the heap as it found it") {
  char text[] = "80mm";
  struct Row {
    const char* name;
    LibraryCommand command;
    std::vector<TypedValue> args;
    // The type word is 0 for texts and numbers alike, so the row itself must say whether there is
    // a block to release.
    bool gives_text;
  };
  const Row rows[] = {
      {"ToNumber of a text", ToNumber, {TextArg(text)}, false},
      {"FormatNumber", FormatNumber, {DoubleArg(2.5), IntegerArg(2), LogicalArg(false)}, true},
      {"RoundNumber", RoundNumber, {DoubleArg(2.5), NoneArg()}, false},
      {"ToText of a double", ToText, {DoubleArg(2.5)}, true},
      {"ToText of a text", ToText, {TextArg(text)}, true},
      {"Tangent", Tangent, {DoubleArg(0.5)}, false},
  };
  for (const Row& row : rows) {
    CAPTURE(row.name);
    // The count is taken afresh for each row and later compared with itself, so blocks already
    // live before the call do not matter.
    size_t live = ValueHeapLiveBlocks();
    TypedValue r = CallLibraryCommand(row.command, int32_t(row.args.size()), row.args.data());
    CHECK(r.type == 0);
    // A text result is one live block until the caller releases it.
    CHECK(ValueHeapLiveBlocks() == live + (row.gives_text ? 1 : 0));
    // TakeText copies the text and releases its block, which is what brings the count back to live
    // for the last check.
    if (row.gives_text) CHECK(TakeText(r) != kNoText);
    CHECK(ValueHeapLiveBlocks() == live);
  }
}
