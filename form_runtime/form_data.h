// FormData: the stored window definitions, and their archive encoding.
//
// Encoding (all integers little-endian 32-bit; a text is its byte count and
// its GBK bytes, no terminator; a block is its byte count and its bytes):
//
//   FormData       = "FORM" version(1) window-count WindowDefinition*
//   WindowDefinition = WindowId unit-count UnitEntry*        (entry 0: the window)
//   UnitEntry      = UnitId kind reserved[5] name comment live-slot
//                    left top width height pointer-slot parent
//                    child-count UnitId* mouse-pointer(block) tag reserved
//                    flags tab-order event-count (EventIndex offset)* reserved[20 bytes]
//                    settings(block)
//
// The reserved words and the two slots the runtime fills while a window
// exists are stored as 0 and not looked at. The kind's settings block is kept
// as bytes here; the unit kind reads it when it creates the unit.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "form_runtime/unit_kind_list.h"

enum class UnitKind : uint16_t {
#define FORM_UNIT_KIND_ENUMERATOR(kind, number) kind = number,
  FORM_UNIT_KINDS(FORM_UNIT_KIND_ENUMERATOR)
#undef FORM_UNIT_KIND_ENUMERATOR
};
constexpr uint32_t KindWord(UnitKind k) { return (kRuntimeLibraryNumber << 16) | uint32_t(k); }
bool IsKnownKindWord(uint32_t kind_word);

// Flag bits of a unit record.
inline constexpr uint32_t kUnitVisible = 1u << 0;
inline constexpr uint32_t kUnitDisabled = 1u << 1;
inline constexpr uint32_t kUnitTabStop = 1u << 2;

// A routine bound to an event, as stored: its offset from CodeStart, -1 for none.
struct EventBinding {
  int32_t event_index = 0;
  int32_t handler_offset = -1;
  bool operator==(const EventBinding&) const = default;
};

struct UnitRecord {
  uint32_t unit_id = 0;
  uint32_t kind = 0;  // library number << 16 | kind number
  std::string name;   // GBK
  std::string comment;
  int32_t left = 0, top = 0, width = 0, height = 0;
  uint32_t parent = 0;  // 0: the window's client area
  std::vector<uint32_t> children;
  std::string mouse_pointer;  // the stored bytes: a 32-bit value, or -1 and cursor data
  std::string tag;
  uint32_t flags = 0;
  int32_t tab_order = 0;
  std::vector<EventBinding> events;
  std::string settings;  // the kind's own settings block

  UnitKind Kind() const { return UnitKind(kind & 0xFFFFu); }
  bool operator==(const UnitRecord&) const = default;
};

struct WindowDefinition {
  uint32_t window_id = 0;
  std::vector<UnitRecord> units;  // entry 0 is the window's own record
  bool operator==(const WindowDefinition&) const = default;
};

struct FormData {
  std::vector<WindowDefinition> windows;
  bool operator==(const FormData&) const = default;
};

// Reads a whole block. Fails (false, `out` unspecified) on anything that does
// not parse: a truncated block, a count or length past the end, trailing
// bytes, an unknown kind, an entry 0 that is not a window, a duplicate
// identifier, a parent or child that is not in the table, a text with a NUL.
bool ReadFormData(std::span<const uint8_t> block, FormData& out);

std::vector<uint8_t> WriteFormData(const FormData& data);
