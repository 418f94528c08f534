// IntegerOf: the integer a value of an integer type holds, read from its
// words as its type code lays it there. ToNumber and ToText read integers
// this one way.
//
//   Byte      the low 8 bits, unsigned
//   Short     the low 16 bits, signed
//   Int64     both words, signed (low word first)
//   Integer   the low word, signed; so is every other type (Logical among them)
//
// Example: a Short of 0xFFFF gives -1; a Byte of 0x1FF gives 255.
#pragma once
#include <cstdint>

#include "runtime_interface/typed_value.h"

inline int64_t IntegerOf(const TypedValue& v) {
  switch (ValueType(v.type)) {
    case ValueType::Byte: return uint8_t(v.low);
    case ValueType::Short: return int16_t(uint16_t(v.low));
    case ValueType::Int64: return int64_t(ValueBits(v));
    default: return int32_t(v.low);
  }
}
