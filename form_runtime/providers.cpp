#include "form_runtime/providers.h"

#include "runtime_interface/program_routines.h"

namespace {
Provider providers[kProviderCount];
}

void InstallProviderDefaults(int count) {
  for (int p = 0; p < count && p < kProviderCount; ++p) {
    providers[p] = Provider{};
    providers[p].initialise = &ReturnZero;
    providers[p].resolve = &ReturnZero;
    providers[p].release = &DoNothing;
  }
}

void* ResolveProviderRoutine(int p, const char*) {
  if (p < 0 || p >= kProviderCount) return nullptr;
  Provider& pr = providers[p];
  if (!pr.asked) {
    pr.asked = true;
    pr.absent = !pr.initialise || pr.initialise() == 0;
  }
  if (pr.absent || !pr.resolve) return nullptr;
  return reinterpret_cast<void*>(static_cast<intptr_t>(pr.resolve()));
}

const Provider& ProviderAt(int p) { return providers[p]; }
