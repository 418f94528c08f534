// The message loop's pre-translation: the window's keyboard handling and its
// common keyboard and mouse events, applied to every message before it is
// dispatched.
#pragma once
#include <windows.h>

// True when the message was consumed (Tab, Shift+Tab, Esc) and must not be
// dispatched; false when it goes on to its window unchanged.
bool PreTranslateUnitMessage(const MSG& msg);
