/*
 * Picks one image out of an icon file held in memory. ReadEntries checks the header and turns the
 * whole directory into entries; ChooseIconImage then scans them in file order. One bad entry
 * therefore rejects the file, even when an earlier one would match.
 */
#include "form_units/icon_file.h"

#include <vector>

namespace {
constexpr size_t kHeaderBytes = 6, kEntryBytes = 16;
constexpr uint16_t kIconType = 1;

// Reads a little-endian number of at most four bytes; the caller has already checked that they lie
// inside the text.
uint32_t Le(std::string_view s, size_t at, size_t bytes) {
  uint32_t v = 0;
  for (size_t i = 0; i < bytes; ++i) v |= uint32_t(uint8_t(s[at + i])) << (8 * i);
  return v;
}

struct Entry {
  IconImage image;
  uint32_t colours;
};

// A width or height byte of 0 means 256; a bit count of 0 leaves the colour
// count byte to say, where 0 means 256 or more.
std::optional<std::vector<Entry>> ReadEntries(std::string_view ico) {
  if (ico.size() < kHeaderBytes || Le(ico, 0, 2) != 0 || Le(ico, 2, 2) != kIconType) return std::nullopt;
  size_t count = Le(ico, 4, 2);
  if (ico.size() < kHeaderBytes + count * kEntryBytes) return std::nullopt;
  std::vector<Entry> entries;
  for (size_t i = 0; i < count; ++i) {
    size_t at = kHeaderBytes + i * kEntryBytes;
    Entry e;
    uint32_t w = Le(ico, at, 1), h = Le(ico, at + 1, 1), colour_count = Le(ico, at + 2, 1);
    uint32_t bits = Le(ico, at + 6, 2);
    e.image.width = int32_t(w ? w : 256);
    e.image.height = int32_t(h ? h : 256);
    e.image.size = Le(ico, at + 8, 4);
    e.image.offset = Le(ico, at + 12, 4);
    // The offset is tested first so that the subtraction after it cannot wrap.
    if (e.image.offset > ico.size() || e.image.size > ico.size() - e.image.offset || e.image.size == 0)
      return std::nullopt;
    // 4 bits give 16 colours and 8 give 256; from 32 bits on the shift would be undefined, so the
    // count saturates.
    e.colours = bits ? (bits >= 32 ? UINT32_MAX : 1u << bits) : (colour_count ? colour_count : 256);
    entries.push_back(e);
  }
  return entries;
}
}  // namespace

std::optional<IconImage> ChooseIconImage(std::string_view ico, int32_t width) {
  std::optional<std::vector<Entry>> entries = ReadEntries(ico);
  if (!entries || entries->empty()) return std::nullopt;
  for (const Entry& e : *entries)
    if (e.image.width == width && e.colours >= 16) return e.image;
  return entries->back().image;
}
