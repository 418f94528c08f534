#include "form_runtime/library_commands/format_number.h"

#include <cstring>
#include <string_view>

#include "form_runtime/library_commands/double_to_text.h"
#include "form_runtime/library_commands/round_half_away.h"
#include "form_runtime/value_heap.h"

namespace {
// The longest text to be padded with a point of its own is "-" and 13 digits;
// one that has a point has at most 12 digits in front of it. Either way the
// padding and at most 4 separators fit.
constexpr size_t kLongestWhole = 14;
constexpr size_t kMostSeparators = 4;
static_assert(kLongestWhole + 1 + kMaxPaddedPlaces + kMostSeparators + 1 <= kFormatWorkArea);

size_t PadPlaces(char* text, size_t length, int32_t places) {
  const char* point = static_cast<const char*>(std::memchr(text, '.', length));
  size_t after = 0;
  if (point) {
    after = length - size_t(point + 1 - text);
  } else {
    text[length++] = '.';
  }
  for (; after < size_t(places); ++after) text[length++] = '0';
  text[length] = '\0';
  return length;
}

size_t InsertThousandsSeparators(char* text, size_t length) {
  size_t start = text[0] == '-' ? 1 : 0;
  for (size_t i = start; i < length; ++i)
    if (!((text[i] >= '0' && text[i] <= '9') || text[i] == '.')) return length;
  const char* point = static_cast<const char*>(std::memchr(text, '.', length));
  size_t whole_end = point ? size_t(point - text) : length;
  size_t whole = whole_end - start;
  size_t separators = whole > 0 ? (whole - 1) / 3 : 0;
  if (separators == 0) return length;
  // Move everything right, from the end, dropping a "," in front of every
  // third digit counted from the point.
  size_t to = length + separators;
  text[to] = '\0';
  for (size_t from = length; from > whole_end;) text[--to] = text[--from];
  for (size_t digits = 0, from = whole_end; from > start;) {
    text[--to] = text[--from];
    if (++digits % 3 == 0 && from > start) text[--to] = ',';
  }
  return length + separators;
}
}  // namespace

void FormatNumber(TypedValue* result, int32_t, const TypedValue* args) {
  double value = DoubleOf(args[0]);
  bool places_given = args[1].type != 0;
  int32_t places = int32_t(args[1].low);
  bool grouped = args[2].low == 1;

  if (places_given) value = RoundHalfAway(value, places);
  char area[kFormatWorkArea];
  size_t length = DoubleToText(value, area);
  if (places_given && places > 0) length = PadPlaces(area, length, places < kMaxPaddedPlaces ? places : kMaxPaddedPlaces);
  if (grouped) length = InsertThousandsSeparators(area, length);
  SetText(*result, ValueHeapCopyText(std::string_view(area, length)));
}
