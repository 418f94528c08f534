/*
 * Keeps one address range as two integers and answers membership and remaining-size questions
 * about it. A new registration replaces the previous one. While start and end are equal, as before
 * the first registration or after clearing, no address lies inside.
 */
#include "form_runtime/constant_range.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {
uintptr_t range_start = 0;
uintptr_t range_end = 0;  // one past the last byte
}  // namespace

void RegisterConstantRange(const void* start, size_t size) {
  range_start = reinterpret_cast<uintptr_t>(start);
  range_end = range_start + size;
}

void ClearConstantRange() { range_start = range_end = 0; }

bool InConstantRange(const void* address) {
  uintptr_t a = reinterpret_cast<uintptr_t>(address);
  return a >= range_start && a < range_end;
}

size_t ConstantRangeBytesFrom(const void* address) {
  return InConstantRange(address) ? size_t(range_end - reinterpret_cast<uintptr_t>(address)) : 0;
}

void CopyOutOfConstantRange(void* to, const void* address, size_t bytes) {
  size_t held = std::min(bytes, ConstantRangeBytesFrom(address));
  std::memcpy(to, address, held);
  // For an address outside the range `held` is 0, so the whole target becomes zeros.
  std::memset(static_cast<char*>(to) + held, 0, bytes - held);
}
