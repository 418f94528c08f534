// ToNumber on arbitrary bytes. Beyond "no crash": the heap comes back to its
// count, the result is never not-a-number, and it is the correctly rounded
// value of the leading number, checked against the exact halfway points
// around it (worked out by schoolbook arithmetic, not by the engine).
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "form_runtime/library_commands/byte_buffer.h"
#include "form_runtime/library_commands/call_library_command.h"
#include "form_runtime/library_commands/convert_full_width_text.h"
#include "form_runtime/library_commands/to_number.h"
#include "form_runtime/value_heap.h"
#include "tests/native/exact_expansion.h"

namespace {
void Require(bool ok) {
  if (!ok) std::abort();
}

// A positive decimal number: digits (first nonzero) × 10^(first_place − (digits − 1)).
struct Decimal {
  std::string digits;
  long long first_place;
};

// -1, 0, 1 as a is below, equal to, above b.
int CompareDecimals(const Decimal& a, const Decimal& b) {
  if (a.first_place != b.first_place) return a.first_place < b.first_place ? -1 : 1;
  size_t n = a.digits.size() > b.digits.size() ? a.digits.size() : b.digits.size();
  for (size_t i = 0; i < n; ++i) {
    char x = i < a.digits.size() ? a.digits[i] : '0', y = i < b.digits.size() ? b.digits[i] : '0';
    if (x != y) return x < y ? -1 : 1;
  }
  return 0;
}

Decimal FromExpansion(const Expansion& e) { return {e.digits, e.first_place}; }

// The halfway point between the double of these bits and the one after it.
Decimal HalfwayAbove(uint64_t bits) {
  BinaryParts p = PartsOf(std::bit_cast<double>(bits));
  if (bits == 0) p = {0, -1074};
  return FromExpansion(ExactExpansion(2 * p.significand + 1, p.exponent - 1));
}

// The leading number of `text` by the grammar, read independently of the
// engine: its sign, whether it has mantissa digits, and its value.
struct Leading {
  bool has_digits = false;
  bool negative = false;
  bool zero = true;
  Decimal value;
};

Leading ReadLeading(const char* p) {
  Leading out;
  auto digit = [](char c) { return c >= '0' && c <= '9'; };
  while (*p == ' ' || (*p >= 9 && *p <= 13)) ++p;
  if (*p == '+' || *p == '-') out.negative = *p++ == '-';
  std::string mantissa;
  long long point = -1;
  const char* q = p;
  while (digit(*q)) mantissa += *q++;
  if (*q == '.' && (!mantissa.empty() || digit(q[1]))) {
    point = (long long)mantissa.size();
    ++q;
    while (digit(*q)) mantissa += *q++;
  }
  if (mantissa.empty()) return out;
  out.has_digits = true;
  if (point < 0) point = (long long)mantissa.size();
  long long exponent = 0;
  if (*q == 'e' || *q == 'E' || *q == 'd' || *q == 'D') {
    const char* r = q + 1;
    bool negative_exponent = false;
    if (*r == '+' || *r == '-') negative_exponent = *r++ == '-';
    if (digit(*r)) {
      // Held far beyond any input's length, so no run of mantissa digits can
      // bring a held exponent back into range.
      constexpr long long kHeld = 1000000000000ll;
      while (digit(*r)) {
        exponent = exponent * 10 + (*r++ - '0');
        if (exponent > kHeld) exponent = kHeld;
      }
      if (negative_exponent) exponent = -exponent;
    }
  }
  size_t first = mantissa.find_first_not_of('0');
  if (first == std::string::npos) return out;
  out.zero = false;
  std::string digits = mantissa.substr(first);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  out.value = {digits, point - (long long)first - 1 + exponent};
  return out;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);  // a NUL inside ends the text
  size_t live = ValueHeapLiveBlocks();
  TypedValue arg = TextArg(text.c_str());
  TypedValue result = CallLibraryCommand(ToNumber, 1, &arg);
  Require(result.type == 0);
  Require(ValueHeapLiveBlocks() == live);
  double number = DoubleOf(result);
  uint64_t bits = std::bit_cast<uint64_t>(number);
  Require(number == number);

  ByteBuffer converted;
  ConvertFullWidthText(text.c_str(), converted, false);
  Require(converted.size() <= text.size() + 1 && converted.data()[converted.size() - 1] == '\0');
  Leading leading = ReadLeading(converted.data());
  if (!leading.has_digits) {
    Require(bits == 0);
    return 0;
  }
  Require(bool(bits >> 63) == leading.negative);
  uint64_t magnitude = bits & ~(uint64_t(1) << 63);
  if (leading.zero) {
    Require(magnitude == 0);
    return 0;
  }
  const Decimal& v = leading.value;
  constexpr uint64_t kInfinity = 0x7FF0000000000000ull;
  if (v.first_place > 400) {
    Require(magnitude == kInfinity);
    return 0;
  }
  if (v.first_place < -400) {
    Require(magnitude == 0);
    return 0;
  }
  // Between the halfway points on either side; on one of them, the even neighbour.
  if (magnitude == kInfinity) {
    Require(CompareDecimals(v, HalfwayAbove(kInfinity - 1)) >= 0);
    return 0;
  }
  int above = CompareDecimals(v, HalfwayAbove(magnitude));
  Require(above < 0 || (above == 0 && (magnitude & 1) == 0));
  if (magnitude > 0) {
    int below = CompareDecimals(v, HalfwayAbove(magnitude - 1));
    Require(below > 0 || (below == 0 && (magnitude & 1) == 0));
  }
  return 0;
}
