// ToNumber on every argument type, its text path through the full-width
// conversion, and the conversion's own rules.
#include <cmath>
#include <limits>
#include <string>

#include "form_runtime/library_commands/convert_full_width_text.h"
#include "form_runtime/library_commands/to_number.h"
#include "tests/native/command_test_support.h"

namespace {
constexpr double kInf = std::numeric_limits<double>::infinity();
// The zeros are kept as bit patterns because 0.0 == -0.0 holds for doubles and would hide a wrong
// sign.
constexpr uint64_t kPositiveZero = 0;
constexpr uint64_t kNegativeZero = 0x8000000000000000ull;

// Runs the command on one text and unpacks the double. The result's type field is checked to be 0,
// although a double comes back. A null text is allowed.
double TextToNumber(const char* text) {
  TypedValue r = Call(ToNumber, {TextArg(text)});
  CHECK(r.type == 0);
  return DoubleOf(r);
}

// Runs the conversion alone and returns its output without the terminator, which is part of the
// buffer's size.
std::string Converted(const char* text, bool drop_spaces) {
  ByteBuffer out;
  ConvertFullWidthText(text, out, drop_spaces);
  // Must come before the next line: on an empty buffer, size() - 1 would wrap round and index far
  // outside it.
  REQUIRE(out.size() >= 1);
  CHECK(out.data()[out.size() - 1] == '\0');
  return std::string(out.data(), out.size() - 1);
}
}  // namespace

TEST_CASE("ToNumber of a text: the leading number after the full-width conversion") {
  struct Row {
    const char* text;
    double expected;
  };
  // Leading white space is skipped, then the longest valid number is read and the rest ignored.
  // Both d and e start an exponent, so "1d2" is 100, but an exponent without digits is left out,
  // so "1e+" is 1. Hexadecimal is not read: "0x10" stops after the 0. Full-width characters count
  // once mapped, while an unmapped one ends the number, or gives 0 if it comes first.
  const Row rows[] = {
      {"80mm", 80},
      {"\xa3\xb8\xa3\xb0\xa3\xed\xa3\xed", 80},  // ８０ｍｍ
      {"", 0},
      {"\xa3\xb1\xa3\xb2\xa3\xae\xa3\xb5", 12.5},  // １２．５
      {" 12", 12},
      {"\t12", 12},
      {"\n12", 12},
      {"\v\f\r 12", 12},
      {"\xa1\xa1\xa3\xb1\xa3\xb2", 12},  // 　１２ (an ideographic space first)
      {"12\xa1\xa1", 12},                // 12　
      {"+5", 5},
      {"\xa3\xab\xa3\xb5", 5},   // ＋５
      {"\xa3\xad\xa3\xb5", -5},  // －５
      {".5", 0.5},
      {"+.5", 0.5},
      {"-.5", -0.5},
      {"5.", 5},
      {"00012", 12},
      {"1d2", 100},
      {"1D-2", 0.01},
      {"5e-3", 0.005},
      {"5E+3", 5000},
      {"\xa3\xb1\xa3\xae\xa3\xb5\xa3\xc5\xa3\xb2", 150},  // １．５Ｅ２
      {"1e", 1},
      {"1e+", 1},
      {"1d-x", 1},
      {"1+5", 1},
      {"1,5", 1},
      {"1\xa3\xac" "5", 1},  // 1，5
      {"12.5.3", 12.5},
      {"12\xa1\xa3" "5", 12},  // 12。5
      {"0x10", 0},
      {"e5", 0},
      {"\xa3\xe5\xa3\xb5", 0},  // ｅ５
      {"1e400", kInf},
      {"-1e400", -kInf},
      {"\xd4\xbc" "12", 0},  // 约12: a Chinese character before the digits
      {"12\xd4\xbc", 12},    // 12约
      {"12\xd4", 12},        // 12 and a lone lead byte before the end
      {"1.#INF", 1},
      {"-1.#IND", -1},
      {"\xa1\xa4" "5", 0},   // ·5: the middle dot has no mapping
      {"\xa1\xaa" "5", 0},   // —5: nor has the em dash
      {"0.26166666666666666", 0.26166666666666666},
  };
  for (const Row& row : rows) {
    CAPTURE(row.text);
    CHECK(Shown(TextToNumber(row.text)) == Shown(row.expected));
  }
}

// A sign counts only once a digit has been read: "-" and "-." give positive zero, "-0" gives
// negative zero. A value too small for a double keeps its sign, as "-1e-400" shows.
TEST_CASE("ToNumber of a text: the zeros and their signs") {
  struct Row {
    const char* text;
    uint64_t expected_bits;
  };
  // The "- 5" row also shows that spaces are kept on this path: were they dropped, the text would
  // read as -5.
  const Row rows[] = {
      {"-", kPositiveZero},     {"+", kPositiveZero},     {".", kPositiveZero},       {"--5", kPositiveZero},
      {"+-5", kPositiveZero},   {"- 5", kPositiveZero},   {"-.", kPositiveZero},      {"-e5", kPositiveZero},
      {"-0", kNegativeZero},    {"-0.000", kNegativeZero}, {"-.0e99", kNegativeZero}, {"0e5", kPositiveZero},
      {"1e-400", kPositiveZero}, {"-1e-400", kNegativeZero},
      // The subnormal double nearest to 1e-310.
      {"1e-310", 0x000012688B70E62Bull},
  };
  for (const Row& row : rows) {
    CAPTURE(row.text);
    CHECK(Shown(TextToNumber(row.text)) == Shown(FromBits(row.expected_bits)));
  }
}

TEST_CASE("ToNumber of the other argument types") {
  // The expected value is held as bits so that signed zeros and NaN payloads can be stated
  // exactly.
  struct Row {
    const char* name;
    TypedValue argument;
    uint64_t expected_bits;
  };
  // Narrow types read only their low bits: Short 0x12340005 gives 5. For Int64 the second word is
  // the upper half, so 0x00200000 there is 2^53. Adding 3 lands halfway between 2^53 + 2 and 2^53
  // + 4, and the even one, ending in 996, wins. The signalling Float has payload 1, which moves up
  // 29 bits to 0x20000000 with the quiet bit still clear. Types without a numeric reading give
  // positive zero, even a DateTime that holds 1.5.
  const Row rows[] = {
      {"Logical true", Typed(ValueType::Logical, 1), Bits(1.0)},
      {"Logical false", Typed(ValueType::Logical, 0), Bits(0.0)},
      {"Logical 7 reads as the integer it holds", Typed(ValueType::Logical, 7), Bits(7.0)},
      {"Double 12.5", DoubleArg(12.5), Bits(12.5)},
      {"Double negative zero", DoubleArg(-0.0), kNegativeZero},
      {"Double -infinity", DoubleArg(-kInf), Bits(-kInf)},
      {"Double indefinite", TypedBits(ValueType::Double, 0xFFF8000000000000ull), 0xFFF8000000000000ull},
      {"Double signalling NaN stays signalling", TypedBits(ValueType::Double, 0x7FF0000000000001ull),
       0x7FF0000000000001ull},
      {"Float 0.1f widened exactly", Typed(ValueType::Float, 0x3DCCCCCDu), Bits(double(0.1f))},
      {"Float -infinity", Typed(ValueType::Float, 0xFF800000u), Bits(-kInf)},
      {"Float signalling NaN keeps its payload", Typed(ValueType::Float, 0x7F800001u), 0x7FF0000020000000ull},
      {"Integer -5", IntegerArg(-5), Bits(-5.0)},
      {"Integer minimum", IntegerArg(INT32_MIN), Bits(-2147483648.0)},
      {"Short 0xFFFF", Typed(ValueType::Short, 0xFFFF), Bits(-1.0)},
      {"Short ignores the upper half", Typed(ValueType::Short, 0x12340005), Bits(5.0)},
      {"Byte 0xFF", Typed(ValueType::Byte, 0xFF), Bits(255.0)},
      {"Byte ignores the upper bytes", Typed(ValueType::Byte, 0xFFFFFF01), Bits(1.0)},
      {"Int64 -1", Typed(ValueType::Int64, 0xFFFFFFFFu, 0xFFFFFFFFu), Bits(-1.0)},
      // 2^53 + 1 lies halfway between two doubles: ties to even.
      {"Int64 2^53 + 1", Typed(ValueType::Int64, 1, 0x00200000), Bits(9007199254740992.0)},
      {"Int64 2^53 + 3", Typed(ValueType::Int64, 3, 0x00200000), Bits(9007199254740996.0)},
      {"RoutinePointer is unsigned", Typed(ValueType::RoutinePointer, 0xFFFFFFFFu), Bits(4294967295.0)},
      {"None", NoneArg(), kPositiveZero},
      {"DateTime", TypedBits(ValueType::DateTime, Bits(1.5)), kPositiveZero},
      {"ByteSet", Typed(ValueType::ByteSet, 0x1000), kPositiveZero},
      {"an array of doubles", TypedBits(ValueType(0x80000601u | 0x20000000u), Bits(3.0)), kPositiveZero},
      {"an unknown code", Typed(ValueType(0x80000701u), 9), kPositiveZero},
  };
  for (const Row& row : rows) {
    CAPTURE(row.name);
    TypedValue r = Call(ToNumber, {row.argument});
    // Holds for unsupported types too: they yield an ordinary zero result, not a different type.
    CHECK(r.type == 0);
    CHECK(Shown(DoubleOf(r)) == Shown(FromBits(row.expected_bits)));
  }
}

TEST_CASE("ToNumber leaves its text argument unchanged and as the caller's") {
  // A writable array with full-width digits, so a conversion done in place would show up in the
  // comparison below.
  char text[] = "\xa3\xb8\xa3\xb0mm";  // ８０mm
  const std::string before = text;
  // Counted before the call, so that a block left behind, or the caller's text released by
  // mistake, would change the number.
  size_t live = ValueHeapLiveBlocks();
  CHECK(TextToNumber(text) == 80);
  CHECK(std::string(text) == before);
  CHECK(ValueHeapLiveBlocks() == live);
  CHECK(TextToNumber(nullptr) == 0);  // a missing text reads as empty
}

// Zero means no mapping. In the A3 row the result is the trail byte less 0x80: B0 becomes 0x30,
// the digit 0. That holds for trails A1 to FE only. In the A1 row just some characters map, and
// both stars become an asterisk.
TEST_CASE("MapFullWidthChar") {
  struct Row {
    const char* name;
    uint8_t lead, trail, expected;
  };
  // The rows next to each limit matter most: A0 and FF lie just outside the A3 range, and A1 F0
  // comes right after the second star.
  const Row rows[] = {
      {"！ first of the full-width forms", 0xA3, 0xA1, '!'},
      {"０", 0xA3, 0xB0, '0'},
      {"９", 0xA3, 0xB9, '9'},
      {"．", 0xA3, 0xAE, '.'},
      {"－", 0xA3, 0xAD, '-'},
      {"Ａ", 0xA3, 0xC1, 'A'},
      {"ｚ", 0xA3, 0xFA, 'z'},
      {"￥", 0xA3, 0xA4, '$'},
      {"￣ last of the full-width forms", 0xA3, 0xFE, '~'},
      {"A3 A0 below the forms", 0xA3, 0xA0, 0},
      {"A3 FF above the forms", 0xA3, 0xFF, 0},
      {"A3 41 an invalid trail", 0xA3, 0x41, 0},
      {"ideographic space", 0xA1, 0xA1, ' '},
      {"～", 0xA1, 0xAB, '~'},
      {"☆", 0xA1, 0xEE, '*'},
      {"★", 0xA1, 0xEF, '*'},
      {"。", 0xA1, 0xA3, 0},
      {"·", 0xA1, 0xA4, 0},
      {"—", 0xA1, 0xAA, 0},
      {"A1 F0 after the stars", 0xA1, 0xF0, 0},
      {"约", 0xD4, 0xBC, 0},
      {"A2 B1 (⒈)", 0xA2, 0xB1, 0},
  };
  for (const Row& row : rows) {
    CAPTURE(row.name);
    CHECK(int(MapFullWidthChar(row.lead, row.trail)) == int(row.expected));
  }
}

// Bytes from 0x80 up are leads and take the next byte with them whatever it is. Unmapped pairs are
// copied unchanged, and a lead with nothing after it is dropped.
TEST_CASE("ConvertFullWidthText") {
  struct Row {
    const char* name;
    const char* text;
    bool drop_spaces;
    const char* expected;
  };
  // A3 A3 B1 shows the pairing: the first two bytes form one character, mapped to #, which leaves
  // B1 as a lone lead at the end. With drop_spaces set, ASCII spaces and mapped ideographic spaces
  // both go.
  const Row rows[] = {
      {"empty", "", false, ""},
      {"ASCII unchanged", "80 mm", false, "80 mm"},
      {"full-width digits and letters", "\xa3\xb8\xa3\xb0\xa3\xed\xa3\xed", false, "80mm"},  // ８０ｍｍ
      {"ideographic space kept as a space", "\xa1\xa1" "1", false, " 1"},                   // 　1
      {"spaces dropped", " 1 \xa1\xa1" "2 ", true, "12"},
      {"unmapped pair copied lead first", "\xd4\xbc" "1", false, "\xd4\xbc" "1"},  // 约1
      {"a lead takes any trail, even ASCII", "\x81" "12", false, "\x81" "1" "2"},
      {"a lead takes a lead as its trail (＃), the last lead dropped", "\xa3\xa3\xb1", false, "#"},
      {"lone lead at the end dropped", "12\xd4", false, "12"},
      {"lone lead alone", "\xff", false, ""},
      {"0x80 is a lead byte", "\x80\x30" "5", false, "\x80\x30" "5"},
  };
  for (const Row& row : rows) {
    CAPTURE(row.name);
    CHECK(Converted(row.text, row.drop_spaces) == row.expected);
  }
}
