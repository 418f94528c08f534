/*
 * Fills the first entries of a fixed table with default callbacks; a count above kProviderCount
 * stops at the table's end, and zero or less fills none.
 */
#include "form_runtime/providers.h"

#include <cstdint>

#include "runtime_interface/program_routines.h"

namespace {
struct Provider {
  int32_t (*initialise)() = nullptr;
  int32_t (*resolve)() = nullptr;
  void (*release)() = nullptr;
};

Provider providers[kProviderCount];
}  // namespace

void InstallProviderDefaults(int count) {
  for (int p = 0; p < count && p < kProviderCount; ++p) providers[p] = Provider{&ReturnZero, &ReturnZero, &DoNothing};
}
