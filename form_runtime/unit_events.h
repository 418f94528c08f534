// Every event a window or a unit raises, by its EventIndex. A definition
// binds a routine to one of these numbers, and delivery looks the number up
// in the unit's bindings, so a raiser and a definition meet only here.
//
// Events 0 and up belong to one kind and mean different things in different
// kinds (0 is a changed text in an edit box, a confirmed item in a combo box,
// a finished load in a window); the negative ones mean the same everywhere.
#pragma once
#include "runtime_interface/identifiers.h"

// Raised for the window and for every unit by the window's message
// pre-translation, for messages addressed to it; the focus pair only by the
// kinds that take the focus (EditBox, ComboBox) and by the window.
namespace common_event {
inline constexpr EventIndex kLeftButtonDown = -1;
inline constexpr EventIndex kLeftButtonUp = -2;
inline constexpr EventIndex kLeftDoubleClick = -3;
inline constexpr EventIndex kRightButtonDown = -4;
inline constexpr EventIndex kRightButtonUp = -5;
inline constexpr EventIndex kMouseMoved = -6;
inline constexpr EventIndex kGotFocus = -7;
inline constexpr EventIndex kLostFocus = -8;
inline constexpr EventIndex kKeyDown = -9;
inline constexpr EventIndex kKeyUp = -10;
inline constexpr EventIndex kCharacter = -11;
inline constexpr EventIndex kWheelTurned = -12;
}  // namespace common_event

namespace edit_box_event {
// The one event the program binds; the program names it itself.
inline constexpr EventIndex kContentChanged = ::kContentChanged;
// Its spin button was pressed, with +1 or -1 (no edit box here has one).
inline constexpr EventIndex kSpinPressed = 1;
}  // namespace edit_box_event

namespace combo_box_event {
inline constexpr EventIndex kItemConfirmed = 0;  // after the selection has changed
inline constexpr EventIndex kTextEdited = 1;
inline constexpr EventIndex kDroppingDown = 2;
inline constexpr EventIndex kClosedUp = 3;
inline constexpr EventIndex kDoubleClicked = 4;
}  // namespace combo_box_event

namespace window_event {
inline constexpr EventIndex kLoaded = 0;
inline constexpr EventIndex kMayEnd = 1;  // after kCloseAsked, and when the session ends
inline constexpr EventIndex kBeingDestroyed = 2;
inline constexpr EventIndex kMoved = 3;    // also once after the load
inline constexpr EventIndex kResized = 4;  // also once after the load
inline constexpr EventIndex kActivated = 5;
inline constexpr EventIndex kDeactivated = 6;
inline constexpr EventIndex kFirstActivation = 8;  // before kActivated
inline constexpr EventIndex kShown = 10;
inline constexpr EventIndex kHidden = 11;
inline constexpr EventIndex kCloseAsked = 12;
}  // namespace window_event
