// The runtime operations behind the entry table that the program's start-up
// calls, in the order it calls them.
#pragma once
#include <cstdint>

#include "runtime_interface/identifiers.h"
#include "runtime_interface/runtime_entries.h"

// Service 6: reads the program's link data, makes the executable's folder
// current, installs the provider defaults, registers the constant area, tells
// each support library of the start, reads the window definitions and
// resolves every handler offset. An unreadable FormData is a runtime error.
void InitRuntime();

// Runs service `number` of the service table with the arguments as given;
// numbers outside 0 to 6 do nothing and give 0.
ServiceWord CallRuntimeService(int32_t number, ServiceWord a, ServiceWord b, ServiceWord c, ServiceWord d);

// Creates the window and its units with events suppressed, raises the
// window's events 0, 3 and 4, shows it and gives the focus. A window that is
// not in the table or cannot be created is a runtime error.
void LoadStartWindow(WindowId window);

// Sets the running flag; returns at once when no window is open, else runs
// the message loop until the quit message.
void RunMessageLoop();

// The final clean-up of a destroyed window: it stops counting as open, and
// when no window is left the quit message is posted (once the loop runs).
class WindowObject;
void WindowDestroyed(WindowObject& window);
// Windows whose clean-up has run are kept until the end step releases them,
// so code still on the stack of their destruction can finish safely.
void ReleaseDestroyedWindows();
