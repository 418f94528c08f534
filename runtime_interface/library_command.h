// The form of a library command and the one call through which routines reach
// the commands.
#pragma once
#include <cstdint>

#include "runtime_interface/typed_value.h"

// Fills `result`'s value words (never its type word) from `args`, read by
// position; `count` is not consulted.
using LibraryCommand = void (*)(TypedValue* result, int32_t count, const TypedValue* args);
