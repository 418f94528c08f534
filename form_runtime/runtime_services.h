// The runtime service table behind entry 12.
#pragma once
#include <cstdint>

#include "runtime_interface/runtime_entries.h"

// Runs service `number` of the service table with the arguments as given;
// numbers outside 0 to 6 do nothing and give 0.
ServiceWord CallRuntimeService(int32_t number, ServiceWord a, ServiceWord b, ServiceWord c, ServiceWord d);
