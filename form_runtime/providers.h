// The runtime's three optional providers: outside services it would ask for
// routines by name. This program asks none of them for anything; the runtime
// only installs their default callbacks, ReturnZero as the initialiser and
// the resolver and DoNothing as the release, as its start-up steps do.
#pragma once

inline constexpr int kProviderCount = 3;

// Installs the default callbacks for providers 0 .. count-1.
void InstallProviderDefaults(int count);
