// The program's own routines that the runtime calls or installs.
#pragma once
#include <cstdint>

// The runtime's default no-op callbacks for its optional providers.
int32_t ReturnZero();
void DoNothing();

void InitGlobals();
void OnProgramEnd();
