// Reading and writing unit properties by window identifier, unit identifier
// and property index, and releasing the values a read gives.
//
// Values travel as 64 bits: a text as its address (0 for none), an integer
// or logical in the low 32 bits with 0 above. A text that a read gives is a
// fresh copy in the value heap, owned by the caller; an empty text reads as 0.
#pragma once
#include <cstdint>

#include "runtime_interface/identifiers.h"

uint64_t ReadUnitProperty(WindowId window, UnitId unit, PropertyIndex index, PropertySubIndex sub);
void WriteUnitProperty(WindowId window, UnitId unit, PropertyIndex index, PropertySubIndex sub, uint32_t low,
                       uint32_t high);
// Null and every address inside the constant area are ignored.
void FreeValue(void* value);

// How many reads and writes have been made since the process started; tests
// and benchmarks compare a routine's run with the calls it should make.
struct PropertyAccessCounts {
  uint64_t reads = 0;
  uint64_t writes = 0;
};
PropertyAccessCounts PropertyAccessCount();
