// A unit's font setting: none, a description, or one that is not complete.
#include <doctest/doctest.h>

#include <string>

#include "form_units/font_description.h"
#include "tests/support/definition_edits.h"
#include "tests/support/gbk.h"

// Writes one complete font block and reads it back field by field, then spoils copies of it one
// way at a time and expects ReadFontDescription to give no value for them.
TEST_CASE("a complete description reads whole; anything else is none") {
  SettingsWriter w;
  w.Integer(-12).Integer(700).Logical(true).Logical(false).Logical(true).Text(Gbk("宋体"));
  std::optional<FontDescription> f = ReadFontDescription(w.Bytes());
  REQUIRE(f.has_value());
  CHECK(*f == FontDescription{-12, 700, true, false, true, Gbk("宋体")});

  std::string whole = w.Bytes();
  struct Row {
    const char* name;
    std::string block;
  };
  // The two patched rows swap four bytes for four, so the length still fits and only the value can
  // be refused. Their explicit length 4 is needed because the literals contain NUL bytes.
  const Row rows[] = {
      {"none stored", ""},
      {"cut short", whole.substr(0, whole.size() - 1)},
      {"bytes left over", whole + "x"},
      {"a newer format", std::string("\x02\x00\x00\x00", 4) + whole.substr(4)},
      {"a logical that is neither", whole.substr(0, 12) + std::string("\x05\x00\x00\x00", 4) + whole.substr(16)},
  };
  for (const Row& r : rows) {
    INFO(r.name);
    CHECK_FALSE(ReadFontDescription(r.block).has_value());
  }
}
