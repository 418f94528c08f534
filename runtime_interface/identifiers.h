// The identifiers through which routines name windows, units and properties.
#pragma once
#include <cstdint>

using WindowId = uint32_t;
using UnitId = uint32_t;
using PropertyIndex = int32_t;
using PropertySubIndex = int32_t;
using EventIndex = int32_t;

// The whole value; the only sub-index the program passes.
inline constexpr PropertySubIndex kWholeValue = -1;

// An identifier is valid when its low 24 bits are not all 0 and its bits 24
// to 27 are not all 0; 2 there marks a window.
constexpr bool IsValidIdentifier(uint32_t id) { return (id & 0x00FFFFFFu) != 0 && ((id >> 24) & 0xFu) != 0; }
constexpr bool IsWindowIdentifier(uint32_t id) { return IsValidIdentifier(id) && ((id >> 24) & 0xFu) == 0x2u; }

namespace property {
inline constexpr PropertyIndex kLeft = 0;
inline constexpr PropertyIndex kTop = 1;
inline constexpr PropertyIndex kWidth = 2;
inline constexpr PropertyIndex kHeight = 3;
inline constexpr PropertyIndex kTag = 4;
inline constexpr PropertyIndex kVisible = 5;
inline constexpr PropertyIndex kDisabled = 6;
inline constexpr PropertyIndex kMousePointer = 7;
// The first of the kinds' own properties; a kind counts its own from here.
inline constexpr PropertyIndex kFirstKindProperty = 8;

inline constexpr PropertyIndex kEditBoxContent = 8;
inline constexpr PropertyIndex kLabelCaption = 8;
inline constexpr PropertyIndex kComboBoxContent = 9;
inline constexpr PropertyIndex kComboBoxCurrentSelection = 19;
}  // namespace property

// EditBox::ContentChanged.
inline constexpr EventIndex kContentChanged = 0;
