// The message loop, and the end of a destroyed window that lets it stop.
#pragma once

class WindowObject;

// Sets the running flag; returns at once when no window is open, else runs
// the message loop until the quit message.
void RunMessageLoop();

// The final clean-up of a destroyed window: it stops counting as open, and
// when no window is left the quit message is posted (once the loop runs).
void WindowDestroyed(WindowObject& window);
// Windows whose clean-up has run are kept until the end step releases them,
// so code still on the stack of their destruction can finish safely.
void ReleaseDestroyedWindows();
