// The registered range of the program's constant area: values inside it are
// never released, and a resize copies them out first.
#pragma once
#include <cstddef>

void RegisterConstantRange(const void* start, size_t size);
void ClearConstantRange();
bool InConstantRange(const void* address);
// Bytes of the range from `address` to its end; 0 outside it.
size_t ConstantRangeBytesFrom(const void* address);
