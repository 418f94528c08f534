/*
 * Builds the text of one argument and stores it as a heap copy. Numbers, logicals and date-times
 * are written into a stack area with a running length, while texts and stored bytes are viewed
 * where they lie; both routes end in SetFreshText, which makes the copy. A date-time is clamped,
 * then split into a day and whole seconds, and CivilFromDays turns the day into a calendar date.
 */
#include "form_runtime/library_commands/to_text.h"

#include <cmath>
#include <cstring>
#include <string_view>

#include "form_runtime/library_commands/decimal_digits.h"
#include "form_runtime/library_commands/scalar_to_text.h"
#include "form_runtime/value_heap.h"

namespace {
constexpr char kTrue[] = "\xd5\xe6";    // 真
constexpr char kFalse[] = "\xbc\xd9";   // 假
constexpr char kYear[] = "\xc4\xea";    // 年
constexpr char kMonth[] = "\xd4\xc2";   // 月
constexpr char kDay[] = "\xc8\xd5";     // 日
constexpr char kHour[] = "\xca\xb1";    // 时
constexpr char kMinute[] = "\xb7\xd6";  // 分
constexpr char kSecond[] = "\xc3\xeb";  // 秒

constexpr size_t kWorkArea = 64;  // the longest text, a date with its time, takes 36 bytes
constexpr int64_t kSecondsPerDay = 86400;
constexpr int64_t kDaysFrom1899To1970 = 25569;

struct CivilDate {
  int64_t year;
  unsigned month, day;
};

// The Gregorian date of a day counted from 1 January 1970 (proleptic, by
// 400-year eras of 146097 days).
CivilDate CivilFromDays(int64_t z) {
  // Counting years from March puts the leap day last, so it never shifts the months before it.
  z += 719468;  // days from 1 March of year 0
  // Division truncates toward zero, so negative days are lowered first to get the floor: z = -1
  // gives era -1 and day_of_era 146096.
  int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  int64_t day_of_era = z - era * 146097;
  int64_t year_of_era = (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;
  int64_t day_of_year = day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
  // The five months from March take 153 days, as do the next five: day_of_year 31 gives
  // month_from_march 1 and day 1, which is 1 April.
  int64_t month_from_march = (5 * day_of_year + 2) / 153;
  unsigned day = unsigned(day_of_year - (153 * month_from_march + 2) / 5 + 1);
  unsigned month = unsigned(month_from_march < 10 ? month_from_march + 3 : month_from_march - 9);
  return {year_of_era + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

size_t WriteNumberAndUnit(int64_t number, const char* unit, char* out) {
  size_t n = WriteSignedDigits(number, out);
  std::memcpy(out + n, unit, 2);
  return n + 2;
}

size_t WriteDateTime(double value, char* out) {
  // Written as a negated comparison so that not-a-number, which fails every ordering, is caught
  // too.
  if (!(value >= kEarliestDay)) value = kEarliestDay;
  if (value > kLatestDay) value = kLatestDay;
  double whole = std::trunc(value);
  int64_t day = int64_t(whole);
  int64_t seconds = int64_t(std::floor(std::fabs(value - whole) * kSecondsPerDay + 0.5));
  // Rounding can fill the day: 1.999999 has about 86399.91 seconds, which becomes 86400 and so day
  // 2 at 0:00.
  if (seconds >= kSecondsPerDay) {
    seconds -= kSecondsPerDay;
    ++day;
  }
  CivilDate date = CivilFromDays(day - kDaysFrom1899To1970);
  int64_t hour = seconds / 3600, minute = seconds / 60 % 60, second = seconds % 60;
  size_t n = WriteNumberAndUnit(date.year, kYear, out);
  n += WriteNumberAndUnit(date.month, kMonth, out + n);
  n += WriteNumberAndUnit(date.day, kDay, out + n);
  // A nonzero smaller unit brings the larger ones with it, so 0:05:00 still shows its hour 0.
  if (second || minute || hour) n += WriteNumberAndUnit(hour, kHour, out + n);
  if (second || minute) n += WriteNumberAndUnit(minute, kMinute, out + n);
  if (second) n += WriteNumberAndUnit(second, kSecond, out + n);
  return n;
}

// The stored bytes of a byte set or a numeric array, up to the first zero.
std::string_view StoredBytes(const TypedValue& v, uint32_t element_width) {
  const auto* block = reinterpret_cast<const StoredValues*>(TextOf(v));
  if (!block) return {};
  const char* bytes = reinterpret_cast<const char*>(block + 1);
  size_t size = size_t(block->count) * element_width;
  const void* zero = std::memchr(bytes, 0, size);
  return {bytes, zero ? size_t(static_cast<const char*>(zero) - bytes) : size};
}

void SetFreshText(TypedValue* result, std::string_view text) {
  // An empty text allocates nothing and leaves the result as the caller passed it.
  if (!text.empty()) SetText(*result, ValueHeapCopyText(text));
}
}  // namespace

void ToText(TypedValue* result, int32_t, const TypedValue* args) {
  const TypedValue& v = args[0];
  char area[kWorkArea];
  size_t length = 0;
  switch (ValueType(v.type)) {
    case ValueType::Double:
    case ValueType::Float:
    case ValueType::Integer:
    case ValueType::Short:
    case ValueType::Byte:
    case ValueType::Int64: length = ScalarToText(v, area); break;
    case ValueType::Logical: length = 2, std::memcpy(area, v.low ? kTrue : kFalse, 2); break;
    case ValueType::DateTime: length = WriteDateTime(DoubleOf(v), area); break;
    case ValueType::Text: {
      const char* text = TextOf(v);
      // A string_view must not be built from a null pointer, hence the explicit empty view.
      SetFreshText(result, text ? std::string_view(text) : std::string_view());
      return;
    }
    case ValueType::ByteSet: SetFreshText(result, StoredBytes(v, 1)); return;
    default: {
      uint32_t element = v.type & ~TypeCode(ValueType::ArrayFlag);
      // An element width of 0 marks a type whose arrays have no text.
      bool numeric_array = (v.type & TypeCode(ValueType::ArrayFlag)) && ElementWidth(element) != 0;
      if (numeric_array) SetFreshText(result, StoredBytes(v, ElementWidth(element)));
      return;
    }
  }
  SetFreshText(result, {area, length});
}
