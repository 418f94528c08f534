// Reading and writing unit properties by window identifier, unit identifier
// and property index, and releasing the values a read gives.
//
// Values travel as 64 bits: a text as its address (0 for none), an integer
// or logical in the low 32 bits with 0 above. A text that a read gives is a
// fresh copy in the value heap, owned by the caller; an empty text reads as 0.
#pragma once
#include <cstdint>
#include <vector>

#include "runtime_interface/identifiers.h"

uint64_t ReadUnitProperty(WindowId window, UnitId unit, PropertyIndex index, PropertySubIndex sub);
void WriteUnitProperty(WindowId window, UnitId unit, PropertyIndex index, PropertySubIndex sub, uint32_t low,
                       uint32_t high);
// Null and every address inside the constant area are ignored.
void FreeValue(void* value);

// One read or write, by the unit and the property it named.
struct PropertyAccess {
  enum Kind : uint8_t { kRead, kWrite } kind;
  UnitId unit;
  PropertyIndex index;
  bool operator==(const PropertyAccess&) const = default;
};
// While a log is set, every read and write is appended to it as it is made,
// so that tests compare a routine's run with the order its formula needs;
// nullptr, as at the start, records nothing.
void RecordPropertyAccesses(std::vector<PropertyAccess>* log);
