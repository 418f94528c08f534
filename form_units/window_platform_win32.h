// The Windows platform of the runtime: real windows and controls for every
// unit, the message loop with its keyboard handling.
#pragma once
#include "form_runtime/window_platform.h"

// The one platform object of the process.
WindowPlatform& Win32Platform();
