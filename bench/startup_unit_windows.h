// MainWindow's units as plain child windows of `window`: the start-up
// benchmark's bare window with the window's structure and nothing else.
#pragma once
#include <windows.h>

// False when a class or a window could not be made.
bool CreateUnitWindows(HWND window);
