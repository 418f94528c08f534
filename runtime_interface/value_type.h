// The type codes of the values that library commands take and give.
#pragma once
#include <cstdint>

enum class ValueType : uint32_t {
  None = 0,  // an omitted argument: all three words 0
  Logical = 0x80000002,
  DateTime = 0x80000003,
  Text = 0x80000004,
  ByteSet = 0x80000005,
  RoutinePointer = 0x80000006,
  Byte = 0x80000101,
  Short = 0x80000201,
  Integer = 0x80000301,
  Int64 = 0x80000401,
  Float = 0x80000501,
  Double = 0x80000601,
  ArrayFlag = 0x20000000,  // set on top of another code: an array of that type
};

constexpr uint32_t TypeCode(ValueType t) { return static_cast<uint32_t>(t); }

// Numeric codes are exactly those whose lowest byte is 0x01; only they have an
// element width, kept in the second byte (1, 2, 4, 8, 4, 8 bytes).
constexpr bool IsNumericType(uint32_t code) { return (code & 0xFFu) == 0x01u && (code & 0x80000000u); }
constexpr uint32_t ElementWidth(uint32_t code) {
  switch (code & ~TypeCode(ValueType::ArrayFlag)) {
    case TypeCode(ValueType::Byte): return 1;
    case TypeCode(ValueType::Short): return 2;
    case TypeCode(ValueType::Integer): return 4;
    case TypeCode(ValueType::Int64): return 8;
    case TypeCode(ValueType::Float): return 4;
    case TypeCode(ValueType::Double): return 8;
    default: return 0;
  }
}
