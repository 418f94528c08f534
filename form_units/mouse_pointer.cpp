/*
 * Maps a stored record value to a system pointer identifier; under four bytes gives 0, extras are
 * ignored.
 */
#include "form_units/mouse_pointer.h"

#include <cstring>

int32_t StoredPointerId(const std::string& stored_bytes) {
  if (stored_bytes.size() < 4) return 0;
  int32_t v = 0;
  std::memcpy(&v, stored_bytes.data(), 4);
  if (v >= 1 && v <= 14) return kStandardPointers[v - 1];
  for (int32_t id : kStandardPointers)
    if (v == id) return id;
  return 0;
}
