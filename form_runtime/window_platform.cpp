/*
 * Holds the one installed platform; Platform() dereferences it unchecked, so SetWindowPlatform
 * must come first.
 */
#include "form_runtime/window_platform.h"

namespace {
WindowPlatform* current = nullptr;
}

WindowPlatform& Platform() { return *current; }

WindowPlatform* SetWindowPlatform(WindowPlatform* platform) {
  WindowPlatform* previous = current;
  current = platform;
  return previous;
}
