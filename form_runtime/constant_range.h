// The registered range of the program's constant area: values inside it are
// never released, and a resize copies them out first.
#pragma once
#include <cstddef>

void RegisterConstantRange(const void* start, size_t size);
void ClearConstantRange();
bool InConstantRange(const void* address);
// Bytes of the range from `address` to its end; 0 outside it.
size_t ConstantRangeBytesFrom(const void* address);
// Fills the `bytes` bytes at `to` from `address`: as many as the range holds
// from there on, then zeros. This is how a block of the constant area leaves
// it, never changed in place. Example: 8 bytes before the range's end and 12
// asked, the copy is those 8 bytes and 4 zeros.
void CopyOutOfConstantRange(void* to, const void* address, size_t bytes);
