/*
 * Starts the message loop and retires destroyed windows. If the last window goes before the loop
 * starts, no quit message is posted, because RunMessageLoop then finds none open and returns by
 * itself.
 */
#include "form_runtime/message_loop.h"

#include <memory>
#include <vector>

#include "form_runtime/runtime_state.h"
#include "form_runtime/window_object.h"
#include "form_runtime/window_platform.h"
#include "form_runtime/window_table.h"

namespace {
std::vector<std::unique_ptr<WindowObject>> destroyed;
}

void RunMessageLoop() {
  SetRunningFlag();
  if (!AnyWindowOpen()) return;
  Platform().RunMessageLoop();
}

void WindowDestroyed(WindowObject& window) {
  window.SetPlatformWindowExists(false);
  for (WindowEntry& entry : WindowTableEntries()) {
    // Only the object moves out; the entry keeps its definition, which property reads fall back
    // on.
    if (entry.window.get() == &window) destroyed.push_back(std::move(entry.window));
  }
  if (!AnyWindowOpen() && RunningFlag()) Platform().PostQuitMessage(0);
}

void ReleaseDestroyedWindows() { destroyed.clear(); }
