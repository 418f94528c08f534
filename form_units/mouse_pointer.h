// The mouse pointer a unit's record stores: a 32-bit value that is 0 for the
// kind's own pointer, 1 to 14 for an entry of the standard list, or a
// standard pointer's system identifier itself (32513 is the I-beam).
#pragma once
#include <cstdint>
#include <string>

// The standard list in its stored order, as system pointer identifiers:
// arrow, cross, I-beam, hourglass, arrow with question mark, arrow with
// hourglass, no-entry sign, four-way size, NE/SW size, N/S size, NW/SE size,
// W/E size, up arrow, hand.
inline constexpr int32_t kStandardPointers[14] = {32512, 32515, 32513, 32514, 32651, 32650, 32648,
                                                  32646, 32643, 32645, 32642, 32644, 32516, 32649};

// The system identifier of the stored pointer, or 0 for the kind's own: for
// 0, for any value outside the list, and for -1 (a pointer of the program's
// own, whose cursor data this runtime does not load).
//   StoredPointerId({3,0,0,0}) == 32513; StoredPointerId({0x01,0x7f,0,0}) == 32513
int32_t StoredPointerId(const std::string& stored_bytes);
