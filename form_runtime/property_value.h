// A unit property's value on its way out of or into a unit kind.
#pragma once
#include <cstdint>
#include <string>

// How a property's value is converted at the property interface.
enum class PropertyType : int32_t {
  Integer = 1001,
  Logical = 1003,
  Text = 1005,
  MousePointer = 1011,
  Font = 1013,
};

struct PropertyValue {
  PropertyType type = PropertyType::Integer;
  int32_t integer = 0;  // Integer, Logical (0 or 1), MousePointer
  std::string text;     // Text (GBK), or the pointer's stored bytes
};

inline PropertyValue TextProperty(std::string text) {
  return PropertyValue{PropertyType::Text, 0, std::move(text)};
}
inline PropertyValue IntegerProperty(int32_t v) { return PropertyValue{PropertyType::Integer, v, {}}; }
