// Loading and showing the program's start window.
#pragma once

#include "runtime_interface/identifiers.h"

// Creates the window and its units with events suppressed, raises the
// window's events 0, 3 and 4, shows it and gives the focus. A window that is
// not in the table or cannot be created is a runtime error.
void LoadStartWindow(WindowId window);
