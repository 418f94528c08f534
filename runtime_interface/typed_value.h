// TypedValue: the three 32-bit words in which every library command takes its
// arguments and gives its result.
//
// A text travels as its address. Addresses here are 64 bits wide, so a text's
// address fills both value words (low half in `low`); on a 32-bit build the
// high word would be 0. Every other type lies in the words as the table of the
// type codes says: a double's bits 0-31 in `low`, 32-63 in `high`.
#pragma once
#include <cstdint>
#include <cstring>

#include "runtime_interface/value_type.h"

struct TypedValue {
  uint32_t low = 0;
  uint32_t high = 0;
  uint32_t type = 0;  // a ValueType code; commands never write it in a result
};
static_assert(sizeof(TypedValue) == 12);

// The 64 bits that two value words carry, low word first. A property write
// takes its value as these two words, a library command's TypedValue holds them.
inline uint64_t JoinWords(uint32_t low, uint32_t high) { return (uint64_t(high) << 32) | low; }
// A text's address as a value's bits, and back; 0 is no text (NULL).
inline uint64_t TextBits(const char* text) { return static_cast<uint64_t>(reinterpret_cast<uintptr_t>(text)); }
inline const char* TextAtBits(uint64_t bits) { return reinterpret_cast<const char*>(static_cast<uintptr_t>(bits)); }

inline uint64_t ValueBits(const TypedValue& v) { return JoinWords(v.low, v.high); }
inline void SetValueBits(TypedValue& v, uint64_t bits) {
  v.low = uint32_t(bits);
  v.high = uint32_t(bits >> 32);
}

inline double DoubleOf(const TypedValue& v) {
  uint64_t bits = ValueBits(v);
  double d;
  std::memcpy(&d, &bits, sizeof d);
  return d;
}
inline void SetDouble(TypedValue& v, double d) {
  uint64_t bits;
  std::memcpy(&bits, &d, sizeof bits);
  SetValueBits(v, bits);
}
inline const char* TextOf(const TypedValue& v) { return TextAtBits(ValueBits(v)); }
inline void SetText(TypedValue& v, const char* text) { SetValueBits(v, TextBits(text)); }

inline TypedValue DoubleArg(double d) {
  TypedValue v;
  SetDouble(v, d);
  v.type = TypeCode(ValueType::Double);
  return v;
}
inline TypedValue TextArg(const char* text) {
  TypedValue v;
  SetText(v, text);
  v.type = TypeCode(ValueType::Text);
  return v;
}
inline TypedValue IntegerArg(int32_t i) {
  TypedValue v;
  v.low = uint32_t(i);
  v.type = TypeCode(ValueType::Integer);
  return v;
}
inline TypedValue LogicalArg(bool b) {
  TypedValue v;
  v.low = b ? 1u : 0u;
  v.type = TypeCode(ValueType::Logical);
  return v;
}
inline TypedValue NoneArg() { return TypedValue{}; }
