// The runtime's three optional providers (outside services it asks for
// routines by name). By default each one's initialiser answers 0, which marks
// the provider absent, so every request to it gets no routine.
#pragma once
#include <cstdint>

inline constexpr int kProviderCount = 3;

struct Provider {
  int32_t (*initialise)() = nullptr;
  int32_t (*resolve)() = nullptr;
  void (*release)() = nullptr;
  bool asked = false;
  bool absent = false;
};

// Installs the default callbacks for providers 0 .. count-1.
void InstallProviderDefaults(int count);
// The routine provider `p` gives for a request; null when it is absent.
void* ResolveProviderRoutine(int p, const char* name);
const Provider& ProviderAt(int p);
