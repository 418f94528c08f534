/*
 * Decodes and encodes the window definitions. ReadFormData checks the header and reads each
 * window's units through ReadUnit; Consistent then checks the links between them. WriteFormData
 * emits the fields in the order ReadUnit consumes them, so a change to one side needs the matching
 * change in the other.
 */
#include "form_runtime/form_data.h"

#include <cstring>
#include <unordered_set>

#include "form_runtime/byte_reader.h"

namespace {

constexpr uint32_t kMagic = 0x4D524F46;  // "FORM"
constexpr uint32_t kVersion = 1;
constexpr size_t kReservedTailBytes = 20;

class Writer {
 public:
  void U32(uint32_t v) {
    // Low byte first: 0x4D524F46 goes out as 46 4F 52 4D, the letters of "FORM".
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
  }
  void Zeros(size_t n) { out.insert(out.end(), n, 0); }
  void Bytes(const std::string& s) {
    U32(uint32_t(s.size()));
    out.insert(out.end(), s.begin(), s.end());
  }
  std::vector<uint8_t> out;
};

// The smallest encoded unit entry: every fixed field with empty texts and lists.
constexpr size_t kMinUnitEntryBytes = 4 * 24 + kReservedTailBytes;

// Reads one entry in stored order and tests the reader once at the end, since a failed read yields
// zeros or empty values and stops both loops.
bool ReadUnit(ByteReader& r, UnitRecord& u) {
  u.unit_id = r.U32();
  u.kind = r.U32();
  r.Skip(5 * 4);
  u.name = r.Text();
  u.comment = r.Text();
  r.U32();  // live-object slot
  u.left = r.I32();
  u.top = r.I32();
  u.width = r.I32();
  u.height = r.I32();
  r.U32();  // loaded-pointer slot
  u.parent = r.U32();
  // A child takes 4 bytes, so a count of 10 with 39 bytes left fails here and the loop does not
  // start.
  uint32_t children = r.Count(4);
  for (uint32_t i = 0; r.ok() && i < children; ++i) u.children.push_back(r.U32());
  u.mouse_pointer = r.Bytes();
  u.tag = r.Text();
  r.U32();  // reserved
  u.flags = r.U32();
  u.tab_order = r.I32();
  uint32_t events = r.Count(8);
  for (uint32_t i = 0; r.ok() && i < events; ++i) {
    EventBinding e;
    e.event_index = r.I32();
    e.handler_offset = r.I32();
    u.events.push_back(e);
  }
  r.Skip(kReservedTailBytes);
  u.settings = r.Bytes();
  // The size test makes sure the pointer block holds at least its leading 32-bit value.
  return r.ok() && IsKnownKindWord(u.kind) && u.mouse_pointer.size() >= 4;
}

bool Consistent(const WindowDefinition& w) {
  if (w.units.empty() || w.units[0].Kind() != UnitKind::Window) return false;
  // The set belongs to one window: two windows may use the same unit identifier, but one window
  // may not use it twice.
  std::unordered_set<uint32_t> ids;
  for (size_t i = 0; i < w.units.size(); ++i) {
    if (i > 0 && w.units[i].Kind() == UnitKind::Window) return false;
    if (!ids.insert(w.units[i].unit_id).second) return false;
  }
  // A second pass, because a parent or child may be stored later than the unit naming it. A parent
  // of 0 passes without a lookup; a child of 0 passes only if some unit has that identifier.
  for (const UnitRecord& u : w.units) {
    if (u.parent != 0 && (!ids.count(u.parent) || u.parent == u.unit_id)) return false;
    for (uint32_t c : u.children)
      if (!ids.count(c)) return false;
  }
  return true;
}

}  // namespace

bool IsKnownKindWord(uint32_t kind_word) {
  if ((kind_word >> 16) != kRuntimeLibraryNumber) return false;
  switch (UnitKind(kind_word & 0xFFFFu)) {
// Expands to one case label per listed kind, so the accepted kinds follow the list.
#define FORM_KNOWN_KIND(kind, number) case UnitKind::kind:
    FORM_UNIT_KINDS(FORM_KNOWN_KIND)
#undef FORM_KNOWN_KIND
      return true;
  }
  return false;
}

bool ReadFormData(std::span<const uint8_t> block, FormData& out) {
  out = FormData{};
  ByteReader r(block);
  if (r.U32() != kMagic || r.U32() != kVersion) return false;
  // A window takes at least 8 bytes: its identifier and its unit count.
  uint32_t windows = r.Count(8);
  std::unordered_set<uint32_t> window_ids;
  for (uint32_t wi = 0; r.ok() && wi < windows; ++wi) {
    WindowDefinition w;
    w.window_id = r.U32();
    uint32_t units = r.Count(kMinUnitEntryBytes);
    for (uint32_t ui = 0; r.ok() && ui < units; ++ui) {
      UnitRecord u;
      if (!ReadUnit(r, u)) return false;
      w.units.push_back(std::move(u));
    }
    if (!r.ok() || !Consistent(w) || !window_ids.insert(w.window_id).second) return false;
    out.windows.push_back(std::move(w));
  }
  return r.ok() && r.at_end();
}

std::vector<uint8_t> WriteFormData(const FormData& data) {
  Writer w;
  w.U32(kMagic);
  w.U32(kVersion);
  w.U32(uint32_t(data.windows.size()));
  for (const WindowDefinition& win : data.windows) {
    w.U32(win.window_id);
    w.U32(uint32_t(win.units.size()));
    for (const UnitRecord& u : win.units) {
      w.U32(u.unit_id);
      w.U32(u.kind);
      w.Zeros(5 * 4);
      w.Bytes(u.name);
      w.Bytes(u.comment);
      w.U32(0);
      w.U32(uint32_t(u.left));
      w.U32(uint32_t(u.top));
      w.U32(uint32_t(u.width));
      w.U32(uint32_t(u.height));
      w.U32(0);
      w.U32(u.parent);
      w.U32(uint32_t(u.children.size()));
      for (uint32_t c : u.children) w.U32(c);
      w.Bytes(u.mouse_pointer);
      w.Bytes(u.tag);
      w.U32(0);
      w.U32(u.flags);
      w.U32(uint32_t(u.tab_order));
      w.U32(uint32_t(u.events.size()));
      for (const EventBinding& e : u.events) {
        w.U32(uint32_t(e.event_index));
        w.U32(uint32_t(e.handler_offset));
      }
      w.Zeros(kReservedTailBytes);
      w.Bytes(u.settings);
    }
  }
  // A member of a local object is not moved implicitly, so without std::move the vector would be
  // copied.
  return std::move(w.out);
}
