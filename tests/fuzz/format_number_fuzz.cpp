// FormatNumber of arbitrary doubles and places, with both switch values, and
// the DoubleToText beneath it. Checked: a terminated text inside the work area
// and the heap back at its count; without places the text is DoubleToText's,
// with places it begins with DoubleToText of the rounded value and only pads;
// the separators only group; a finite value's text reads back within its
// 13-digit rounding.
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "form_runtime/library_commands/call_library_command.h"
#include "form_runtime/library_commands/double_to_text.h"
#include "form_runtime/library_commands/exact_decimal.h"
#include "form_runtime/library_commands/format_number.h"
#include "form_runtime/library_commands/round_half_away.h"
#include "form_runtime/library_commands/to_number.h"
#include "form_runtime/library_commands/to_text.h"
#include "form_runtime/value_heap.h"

namespace {
void Require(bool ok) {
  if (!ok) std::abort();
}

std::string Format(double value, const TypedValue& places, bool grouped) {
  TypedValue args[3] = {DoubleArg(value), places, LogicalArg(grouped)};
  size_t live = ValueHeapLiveBlocks();
  TypedValue r = CallLibraryCommand(FormatNumber, 3, args);
  Require(r.type == 0);
  const char* text = TextOf(r);
  Require(text != nullptr);
  Require(ValueHeapLiveBlocks() == live + 1);
  size_t length = std::strlen(text);  // a terminated text...
  Require(length >= 1 && length < kFormatWorkArea);  // ...inside the work area
  std::string s(text, length);
  ValueHeapRelease(const_cast<char*>(text));
  Require(ValueHeapLiveBlocks() == live);
  return s;
}

std::string Written(double value) {
  char area[kNumberTextArea];
  size_t n = DoubleToText(value, area);
  Require(n >= 1 && n <= kNumberTextLimit && area[n] == '\0' && std::strlen(area) == n);
  return std::string(area, n);
}

// The grouped text without its separators, after checking that every "," has
// three digits after it and a digit before it, all in front of the point.
std::string Ungrouped(const std::string& grouped) {
  std::string out;
  size_t point = grouped.find('.');
  for (size_t i = 0; i < grouped.size(); ++i) {
    if (grouped[i] != ',') {
      out += grouped[i];
      continue;
    }
    Require(i > 0 && grouped[i - 1] >= '0' && grouped[i - 1] <= '9' && (point == std::string::npos || i < point));
    for (size_t k = 1; k <= 3; ++k) Require(i + k < grouped.size() && grouped[i + k] >= '0' && grouped[i + k] <= '9');
    Require(i + 4 == grouped.size() || grouped[i + 4] == ',' || grouped[i + 4] == '.');
  }
  return out;
}

// Plain "-ddd.ddd" or "d.ddde±XXX", or one of the words for what is no number.
void RequireNumberShape(const std::string& t, double value) {
  if (std::isnan(value) || std::isinf(value)) {
    static const char* const kWords[] = {"1.#INF", "-1.#INF", "-1.#IND", "1.#QNAN", "-1.#QNAN", "1.#SNAN", "-1.#SNAN"};
    bool known = false;
    for (const char* w : kWords) known = known || t == w;
    Require(known);
    return;
  }
  size_t i = t[0] == '-' ? 1 : 0;
  Require(std::signbit(value) == (i == 1) || value == 0);
  size_t e = t.find('e');
  std::string mantissa = t.substr(i, e == std::string::npos ? std::string::npos : e - i);
  Require(!mantissa.empty() && mantissa.back() != '.');
  if (mantissa.find('.') != std::string::npos) Require(mantissa.back() != '0');
  if (e != std::string::npos) {
    Require(t.size() - e >= 5 && (t[e + 1] == '+' || t[e + 1] == '-'));
    Require(mantissa.size() == 1 || mantissa[1] == '.');
  }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 8) return 0;
  uint64_t bits;
  std::memcpy(&bits, data, 8);
  double value = std::bit_cast<double>(bits);
  int32_t places = 0;
  if (size >= 12) std::memcpy(&places, data + 8, 4);
  bool places_given = size >= 13 && (data[12] & 1);
  if (size >= 13 && (data[12] & 2)) places %= 400;  // often in the range the rounding can scale
  TypedValue places_arg = places_given ? IntegerArg(places) : NoneArg();

  std::string written = Written(value);
  RequireNumberShape(written, value);

  // ToText of a double is the same writer.
  size_t live = ValueHeapLiveBlocks();
  TypedValue arg = DoubleArg(value);
  TypedValue as_text = CallLibraryCommand(ToText, 1, &arg);
  Require(as_text.type == 0 && TextOf(as_text) && written == TextOf(as_text));
  ValueHeapRelease(const_cast<char*>(TextOf(as_text)));
  Require(ValueHeapLiveBlocks() == live);

  std::string plain = Format(value, places_arg, false);
  std::string grouped = Format(value, places_arg, true);
  Require(Ungrouped(grouped) == plain);
  if (!places_given) {
    Require(plain == written);
  } else {
    std::string rounded = Written(RoundHalfAway(value, places));
    Require(plain.compare(0, rounded.size(), rounded) == 0);  // padding only appends
    std::string padding = plain.substr(rounded.size());
    if (places <= 0) Require(padding.empty());
    size_t point = plain.find('.');
    if (places > 0) {
      Require(point != std::string::npos);
      size_t wanted = size_t(places < kMaxPaddedPlaces ? places : kMaxPaddedPlaces);
      Require(plain.size() - point - 1 >= wanted);
      Require(padding.find_first_not_of(".0") == std::string::npos);
      if (!padding.empty()) Require(plain.size() - point - 1 == wanted);
    }
  }

  // A finite value's text reads back within the 17- then 13-digit rounding:
  // half a unit of the 13th digit, the 17-digit step and the reading's own
  // half unit in the last place (under 0.002 units together), or a subnormal.
  if (std::isfinite(value) && value != 0) {
    TypedValue written_arg = TextArg(written.c_str());
    double back = DoubleOf(CallLibraryCommand(ToNumber, 1, &written_arg));
    Decimal17 d = ExactDecimal17(std::fabs(value));
    double unit = NearestPowerOfTen(int64_t(d.exponent) - 12);
    long double error = std::fabs((long double)back - (long double)value);
    Require(error <= 0.502L * unit + 4.9406564584124654e-324L);
    Require(std::signbit(back) == std::signbit(value));
  }
  return 0;
}
