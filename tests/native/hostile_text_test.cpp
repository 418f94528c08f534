// Any byte string is a valid argument: ToNumber converts each of these, in
// time and memory linear in the text, and leaves the heap as it found it.
#include <cmath>
#include <limits>
#include <string>

#include "form_runtime/library_commands/to_number.h"
#include "form_runtime/library_commands/to_text.h"
#include "tests/native/command_test_support.h"

namespace {
// Malformed, scrambled and very long byte strings go through ToNumber, and both the number and the
// count of live heap blocks are checked. The helpers build the ten-megabyte inputs. Nothing here
// measures time, but work growing with the square of the length would make the long rows
// impractically slow. The last case sends scrambled bytes through ToText and compares the copy.
constexpr double kInf = std::numeric_limits<double>::infinity();
// This is 10485760, a figure the row ending in "e-10485760" spells out as text; change both
// together.
constexpr size_t kTenMegabytes = 10u << 20;

// Appends whole units, so the result can run past the requested size by part of a unit. The unit
// must not be empty, or the loop would never end.
std::string Repeat(const std::string& unit, size_t bytes) {
  std::string s;
  s.reserve(bytes + unit.size());
  while (s.size() < bytes) s += unit;
  return s;
}

// Bytes of every value but 0, the same on every build.
std::string ScrambledBytes(size_t bytes) {
  std::string s(bytes, '\0');
  uint32_t state = 12345;
  for (char& c : s) {
    state = state * 1103515245u + 12345u;
    // The remainder 0 to 254 becomes 1 to 255. A zero byte would end the text early when it is
    // passed as a C string.
    c = char((state >> 16) % 255 + 1);
  }
  return s;
}
}  // namespace

TEST_CASE("ToNumber of hostile texts") {
  struct Row {
    const char* name;
    std::string text;
    double expected;
  };
  // Some literals are split, as in "\x30" "5", because a hex escape takes in any hex digits that
  // follow it. In the first row 0xA3 swallows the "0" as its second byte, so the text does not
  // start with a number and gives 0.
  const Row rows[] = {
      {"an invalid pair takes an ASCII digit as its trail", "\xa3\x30" "5", 0},
      {"an invalid pair after the digits ends them", "12\xa3\x30" "5", 12},
      {"a lone lead byte at the end", "12\xa3", 12},
      {"a full-width digit, then a lone lead", "\xa3\xb1\xa3", 1},  // １ and a lead
      {"lead bytes only", "\xff\xff\xff", 0},
      {"0x80 pairs", "\x80\x80" "1", 0},
      {"1e999999999999", "1e999999999999", kInf},
      {"-1e999999999999", "-1e999999999999", -kInf},
      {"1e-999999999999", "1e-999999999999", 0},
      {"a million digits", std::string(1000000, '7'), kInf},
      {"a million digits after the point", std::string("0.") + std::string(1000000, '3'), 1.0 / 3},
      {"ten megabytes of nines", std::string(kTenMegabytes, '9'), kInf},
      {"ten megabytes of full-width ones", Repeat("\xa3\xb1", kTenMegabytes), kInf},  // １１１…
      {"ten megabytes of zeros after the point", std::string("0.") + std::string(kTenMegabytes, '0') + "1", 0},
      {"ten megabytes of zeros, then the exponent that undoes them",
       std::string("1") + std::string(kTenMegabytes, '0') + "e-10485760", 1},
      {"ten megabytes of zeros in the exponent", std::string("1e") + std::string(kTenMegabytes, '0') + "5", 1e5},
      {"ten megabytes of ideographic spaces, then 5", Repeat("\xa1\xa1", kTenMegabytes) + "5", 5},
      {"ten megabytes of lead bytes", std::string(kTenMegabytes, '\xd4'), 0},
      {"ten megabytes of scrambled bytes after a number", std::string("42") + ScrambledBytes(kTenMegabytes), 42},
  };
  for (const Row& row : rows) {
    CAPTURE(row.name);
    size_t live = ValueHeapLiveBlocks();
    TypedValue r = Call(ToNumber, {TextArg(row.text.c_str())});
    CHECK(Shown(DoubleOf(r)) == Shown(row.expected));
    // The numeric result is never released here, so an equal count also shows that it holds no
    // heap block.
    CHECK(ValueHeapLiveBlocks() == live);
  }
}

TEST_CASE("ToNumber of ten megabytes of scrambled bytes gives a number and keeps the heap") {
  std::string text = ScrambledBytes(kTenMegabytes);
  size_t live = ValueHeapLiveBlocks();
  double v = DoubleOf(Call(ToNumber, {TextArg(text.c_str())}));
  // The value itself is not fixed for scrambled input; infinity would pass, NaN would not.
  CHECK(!std::isnan(v));
  CHECK(ValueHeapLiveBlocks() == live);
}

TEST_CASE("ToText of a ten-megabyte text copies it whole") {
  std::string text = ScrambledBytes(kTenMegabytes);
  CHECK(TakeText(Call(ToText, {TextArg(text.c_str())})) == text);
}
