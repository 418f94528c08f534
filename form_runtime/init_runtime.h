// The runtime's start-up step, service 6 of the service table.
#pragma once

// Reads the program's link data, makes the executable's folder current,
// installs the provider defaults, registers the constant area, tells each
// support library of the start, reads the window definitions and resolves
// every handler offset. An unreadable FormData is a runtime error.
void InitRuntime();
