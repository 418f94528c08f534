// The window kind's Win32 half as the rest of the runtime uses it: moving
// the focus along the Tab sequence and the close request.
#pragma once
#include <cstddef>

class WindowObject;

// Gives the focus to the unit after (or before) the unit of entry `from` in
// the window's Tab sequence; nothing when there is none.
void MoveFocusInTabSequence(WindowObject& window, size_t from, bool forward);

// The close request, whatever asked for it (the close box, the system menu's
// Close, Alt+F4, Esc): the window's events CloseAsked and MayEnd, then its
// destruction, which raises BeingDestroyed and ends in the window's final
// clean-up.
void RequestWindowClose(WindowObject& window);

// The hidden window that owns windows shown without a taskbar button; made
// when the first such window is, released at the runtime's end.
void ReleaseRuntimeOwnerWindow();
