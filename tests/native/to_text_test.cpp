// ToText on every row of its table, and ScalarToText beneath its numeric rows.
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "form_runtime/library_commands/scalar_to_text.h"
#include "form_runtime/library_commands/to_text.h"
#include "tests/native/command_test_support.h"

namespace {
constexpr double kInf = std::numeric_limits<double>::infinity();

// Copies the bits so that the value word holds the float's own pattern, not a converted integer.
// The NaN rows pass their patterns directly, since moving a signalling NaN through a float may
// make it quiet.
TypedValue FloatArg(float f) {
  uint32_t bits;
  std::memcpy(&bits, &f, sizeof bits);
  return Typed(ValueType::Float, bits);
}
// Day 0 is 30 December 1899, and the fraction is the time of day.
TypedValue DateArg(double days) { return TypedBits(ValueType::DateTime, Bits(days)); }

// A StoredValues block: the element count, then the element bytes.
std::vector<uint32_t> StoredBlock(uint32_t count, const std::vector<uint8_t>& bytes) {
  // One word for the count, then the bytes rounded up to whole words: 5 bytes need 1 + 2 words.
  // Unused bytes stay zero. The count is not checked against the bytes, which lets a row store
  // more than it declares.
  std::vector<uint32_t> block(1 + (bytes.size() + 3) / 4, 0);
  block[0] = count;
  std::memcpy(block.data() + 1, bytes.data(), bytes.size());
  return block;
}
// The value only points into the block, so the block has to outlive it; the rows below keep theirs
// for the whole loop.
TypedValue StoredArg(uint32_t type, const std::vector<uint32_t>& block) {
  TypedValue v;
  SetText(v, reinterpret_cast<const char*>(block.data()));
  // Set after SetText so that the byte set or array code is the one the value ends up with.
  v.type = type;
  return v;
}
}  // namespace

TEST_CASE("ToText of the numeric types") {
  struct Row {
    const char* name;
    TypedValue value;
    const char* expected;
  };
  // Float keeps six significant digits, so 1234567 needs the exponent form, and exponents have at
  // least three digits. 123456.5 is exact in a float, so its rounding to 123457 shows a true half
  // going away from zero. 999999.5 rounds up to 1000000, one digit too many, and so becomes
  // 1e+006. Negative zero loses its sign.
  const Row rows[] = {
      {"Double 1494", DoubleArg(1494), "1494"},
      {"Double 1e15", DoubleArg(1e15), "1e+015"},
      {"Double negative zero", DoubleArg(-0.0), "0"},
      {"Double -infinity", DoubleArg(-kInf), "-1.#INF"},
      {"Float 0.1f", FloatArg(0.1f), "0.1"},
      {"Float 1234567", FloatArg(1234567.0f), "1.23457e+006"},
      {"Float 123456.5: the half goes away from zero", FloatArg(123456.5f), "123457"},
      {"Float -123456.5", FloatArg(-123456.5f), "-123457"},
      {"Float 999999.5 carries into the exponent form", FloatArg(999999.5f), "1e+006"},
      {"Float 1e-5", FloatArg(1e-5f), "1e-005"},
      {"Float 0.0001", FloatArg(0.0001f), "0.0001"},
      {"Float the largest", FloatArg(std::numeric_limits<float>::max()), "3.40282e+038"},
      {"Float negative zero", FloatArg(-0.0f), "0"},
      {"Float infinity", FloatArg(std::numeric_limits<float>::infinity()), "1.#INF"},
      {"Float indefinite", Typed(ValueType::Float, 0xFFC00000u), "-1.#IND"},
      {"Float signalling", Typed(ValueType::Float, 0x7F800001u), "1.#SNAN"},
      {"Float quiet", Typed(ValueType::Float, 0x7FC00001u), "1.#QNAN"},
      {"Integer -5", IntegerArg(-5), "-5"},
      {"Integer the smallest", IntegerArg(INT32_MIN), "-2147483648"},
      {"Integer 0", IntegerArg(0), "0"},
      {"Short 0xFFFF", Typed(ValueType::Short, 0xFFFF), "-1"},
      {"Short 0x7FFF, upper half ignored", Typed(ValueType::Short, 0xABCD7FFF), "32767"},
      {"Byte 0xFF", Typed(ValueType::Byte, 0xFF), "255"},
      {"Byte, upper bytes ignored", Typed(ValueType::Byte, 0x1FF), "255"},
      {"Int64 the smallest", Typed(ValueType::Int64, 0, 0x80000000u), "-9223372036854775808"},
      {"Int64 the largest", Typed(ValueType::Int64, 0xFFFFFFFFu, 0x7FFFFFFFu), "9223372036854775807"},
      {"Int64 2^32", Typed(ValueType::Int64, 0, 1), "4294967296"},
  };
  for (const Row& row : rows) {
    CAPTURE(row.name);
    CHECK(TakeText(Call(ToText, {row.value})) == row.expected);
    // The same value goes straight to ScalarToText, which writes into the caller's area and
    // returns the length without the terminator. Both paths have to agree on each row.
    char area[kNumberTextArea];
    size_t n = ScalarToText(row.value, area);
    CHECK(std::string(area, n) == row.expected);
    CHECK(area[n] == '\0');
  }
}

TEST_CASE("ToText of the other types") {
  struct Row {
    const char* name;
    TypedValue value;
    std::string expected;
  };
  char text[] = "abc";
  char empty[] = "";
  // Trailing zero parts of the time are left out, but a second brings the hour and minute with it,
  // even as zeros. The fraction of a negative date counts forward: -1.25 is one day back, then 6
  // hours on. 0.9999999999 of a day rounds to 86400 seconds and so becomes midnight of the next
  // day. Dates out of range are held at the years 100 and 9999, and a NaN goes to the lower limit.
  const Row rows[] = {
      {"Logical 1", LogicalArg(true), "\xd5\xe6"},     // 真
      {"Logical 0", LogicalArg(false), "\xbc\xd9"},    // 假
      {"Logical 5", Typed(ValueType::Logical, 5), "\xd5\xe6"},
      {"Text", TextArg(text), "abc"},
      {"empty Text", TextArg(empty), kNoText},
      {"missing Text", TextArg(nullptr), kNoText},
      {"DateTime 0", DateArg(0), "1899\xc4\xea" "12\xd4\xc2" "30\xc8\xd5"},  // 1899年12月30日
      {"DateTime 1.5", DateArg(1.5), "1899\xc4\xea" "12\xd4\xc2" "31\xc8\xd5" "12\xca\xb1"},  // 1899年12月31日12时
      {"DateTime -1.25: whole days back, the time forward", DateArg(-1.25),
       "1899\xc4\xea" "12\xd4\xc2" "29\xc8\xd5" "6\xca\xb1"},  // 1899年12月29日6时
      {"DateTime -0.25", DateArg(-0.25), "1899\xc4\xea" "12\xd4\xc2" "30\xc8\xd5" "6\xca\xb1"},  // 1899年12月30日6时
      {"DateTime with minutes", DateArg(45000 + 18.5 / 24),
       "2023\xc4\xea" "3\xd4\xc2" "15\xc8\xd5" "18\xca\xb1" "30\xb7\xd6"},  // 2023年3月15日18时30分
      {"DateTime with a second", DateArg(1.0 / 86400),
       "1899\xc4\xea" "12\xd4\xc2" "30\xc8\xd5" "0\xca\xb1" "0\xb7\xd6" "1\xc3\xeb"},  // 1899年12月30日0时0分1秒
      {"DateTime the last second of a day", DateArg(36526 + 86399.0 / 86400),
       "2000\xc4\xea" "1\xd4\xc2" "1\xc8\xd5" "23\xca\xb1" "59\xb7\xd6" "59\xc3\xeb"},  // 2000年1月1日23时59分59秒
      {"DateTime rounded to the next day", DateArg(0.9999999999),
       "1899\xc4\xea" "12\xd4\xc2" "31\xc8\xd5"},  // 1899年12月31日
      {"DateTime the latest day", DateArg(2958465), "9999\xc4\xea" "12\xd4\xc2" "31\xc8\xd5"},  // 9999年12月31日
      {"DateTime limited above", DateArg(1e10), "9999\xc4\xea" "12\xd4\xc2" "31\xc8\xd5"},
      {"DateTime limited below", DateArg(-kInf), "100\xc4\xea" "1\xd4\xc2" "1\xc8\xd5"},  // 100年1月1日
      {"DateTime not-a-number", DateArg(std::nan("")), "100\xc4\xea" "1\xd4\xc2" "1\xc8\xd5"},
      {"RoutinePointer", Typed(ValueType::RoutinePointer, 0x401000), kNoText},
      {"None", NoneArg(), kNoText},
      {"an unknown code", Typed(ValueType(0x80000701u), 1), kNoText},
      {"an unknown code without the top bit", Typed(ValueType(0x00000601u), 1), kNoText},
  };
  for (const Row& row : rows) {
    CAPTURE(row.name);
    CHECK(TakeText(Call(ToText, {row.value})) == row.expected);
  }
}

// The count is in elements, so the number of bytes looked at is the count times the element width.
// Arrays of texts, logicals and byte sets give no text whatever their bytes hold.
TEST_CASE("ToText of byte sets and arrays: the stored bytes up to the first zero") {
  // The flag is combined with an element type's code to make the array's code.
  const uint32_t kArray = TypeCode(ValueType::ArrayFlag);
  struct Row {
    const char* name;
    uint32_t type;
    std::vector<uint32_t> block;
    std::string expected;
  };
  // The extra bytes show where reading stops. Two shorts cover 4 bytes, so "ABC" ends at the
  // stored zero. One double covers 8 bytes, so the 9 is left out. The byte set of 3 has no zero,
  // and its count alone keeps the w away.
  const Row rows[] = {
      {"a byte set", TypeCode(ValueType::ByteSet), StoredBlock(5, {'a', 'b', 0, 'c', 'd'}), "ab"},
      {"a byte set without a zero", TypeCode(ValueType::ByteSet), StoredBlock(3, {'x', 'y', 'z', 'w'}), "xyz"},
      {"an empty byte set", TypeCode(ValueType::ByteSet), StoredBlock(0, {'q'}), kNoText},
      {"a byte set that starts with a zero", TypeCode(ValueType::ByteSet), StoredBlock(2, {0, 'q'}), kNoText},
      {"an array of shorts, at their width", TypeCode(ValueType::Short) | kArray,
       StoredBlock(2, {'A', 'B', 'C', 0}), "ABC"},
      {"an array of doubles", TypeCode(ValueType::Double) | kArray,
       StoredBlock(1, {'1', '2', '3', '4', '5', '6', '7', '8', '9'}), "12345678"},
      {"an array of texts", TypeCode(ValueType::Text) | kArray, StoredBlock(1, {'a', 'b', 0, 0}), kNoText},
      {"an array of logicals", TypeCode(ValueType::Logical) | kArray, StoredBlock(1, {'a', 0, 0, 0}), kNoText},
      {"an array of byte sets", TypeCode(ValueType::ByteSet) | kArray, StoredBlock(1, {'a', 0}), kNoText},
  };
  for (const Row& row : rows) {
    CAPTURE(row.name);
    CHECK(TakeText(Call(ToText, {StoredArg(row.type, row.block)})) == row.expected);
  }
  // The value word is 0 here, so there is no count to read and the result has to be the same as
  // for an empty set.
  CHECK(TakeText(Call(ToText, {Typed(ValueType::ByteSet, 0)})) == kNoText);  // a missing block
}

// The caller owns the returned text and has to release it. The block counts follow that ownership
// from the call to the release.
TEST_CASE("ToText's text is a fresh block, never the argument's storage") {
  char text[] = "abc";
  size_t live = ValueHeapLiveBlocks();
  TypedValue r = Call(ToText, {TextArg(text)});
  CHECK(r.type == 0);
  CHECK(TextOf(r) != text);
  // One new block, no more: whatever else the command needs while working is gone by the time it
  // returns.
  CHECK(ValueHeapLiveBlocks() == live + 1);
  // Changing the argument after the call would show through if the result shared its storage.
  text[0] = 'x';
  // TakeText reads the text and also releases its block, which is why the count below is back at
  // its start.
  CHECK(TakeText(r) == "abc");
  CHECK(ValueHeapLiveBlocks() == live);
  // A type without a text gives a null value and allocates nothing, so there is no block to
  // release.
  TypedValue none = Call(ToText, {NoneArg()});
  CHECK(ValueBits(none) == 0);
  CHECK(ValueHeapLiveBlocks() == live);
}
