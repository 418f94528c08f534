// What the tests of the library commands share: calling a command as the
// routines do, taking a text result (and releasing it), and showing a double
// with its bits so that a failing row prints exactly what came back.
#pragma once
#include <doctest/doctest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "form_runtime/library_commands/call_library_command.h"
#include "form_runtime/value_heap.h"
#include "runtime_interface/typed_value.h"

inline uint64_t Bits(double d) { return std::bit_cast<uint64_t>(d); }
inline double FromBits(uint64_t b) { return std::bit_cast<double>(b); }

// "12.5 [0x4029000000000000]": the shortest round-trip text and the bits.
inline std::string Shown(double d) {
  char buf[64];
  char* end = std::to_chars(buf, buf + sizeof buf, d).ptr;
  std::string s(buf, end);
  s += " [0x";
  char hex[17];
  end = std::to_chars(hex, hex + 16, Bits(d), 16).ptr;
  s.append(size_t(16 - (end - hex)), '0');
  s.append(hex, end);
  return s + "]";
}

inline TypedValue Call(LibraryCommand command, std::initializer_list<TypedValue> args) {
  std::vector<TypedValue> a(args);
  return CallLibraryCommand(command, int32_t(a.size()), a.data());
}

inline constexpr char kNoText[] = "(no text)";

// The text a command gave, released back to the heap; kNoText when the value
// words hold no text.
inline std::string TakeText(const TypedValue& result) {
  const char* text = TextOf(result);
  if (!text) return kNoText;
  std::string s(text);
  ValueHeapRelease(const_cast<char*>(text));
  return s;
}

inline TypedValue TypedBits(ValueType type, uint64_t bits) {
  TypedValue v;
  SetValueBits(v, bits);
  v.type = TypeCode(type);
  return v;
}
// The same by its two words, low first.
inline TypedValue Typed(ValueType type, uint32_t low, uint32_t high = 0) {
  return TypedBits(type, JoinWords(low, high));
}
