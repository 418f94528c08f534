// MainWindow loaded in the test process with the Win32 platform and real
// controls, the way the program's start-up loads it, and what the tests need
// around it: the unit windows, a message pump through the runtime's own
// pre-translation, the events the units raise, and the pixels as drawn.
#pragma once
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "calculator/main_window_ids.h"
#include "runtime_interface/program_info.h"
#include "tests/support/main_window_properties.h"
#include "tests/support/memory_platform.h"
#include "tests/windows/driver/program_driver.h"

class Win32MainWindow : public MainWindowProperties {
 public:
  // `code` maps the handler offsets; null: the program's own routines.
  explicit Win32MainWindow(const CodeMap* code = nullptr);
  Win32MainWindow(std::vector<uint8_t> block, const CodeMap* code);
  ~Win32MainWindow();
  Win32MainWindow(const Win32MainWindow&) = delete;
  Win32MainWindow& operator=(const Win32MainWindow&) = delete;

  bool Open() const;
  HWND Top() const;  // null once the window is gone
  HWND Of(uint32_t unit_id) const;  // the unit's window; null when it has none
  // The unit whose window (or a window inside it) holds the focus; 0 for
  // the window itself or none.
  uint32_t FocusedUnit() const;

  // Dispatches every waiting message as the message loop would, through
  // the runtime's pre-translation; then for `ms` more milliseconds.
  void Pump(DWORD ms = 0);
  // Makes the window the active one of this thread and the foreground.
  void Activate();

  RecordingHost host;

 private:
  std::vector<uint8_t> block_;
  ProgramInfo info_;
  InstalledPlatform installed_;
};

// Posts a key press (down and up) to `hwnd` with these modifiers held in the
// thread's keyboard state, as the message loop will read them.
void PostKey(HWND hwnd, UINT virtual_key, bool shift = false, bool ctrl = false);

// Every event a recording routine saw, in order: the unit (the identifier of
// the window's own record for the window) and the event index.
struct RaisedEvent {
  uint32_t unit_id;
  int32_t event;
  bool operator==(const RaisedEvent&) const = default;
};
std::vector<RaisedEvent>& RaisedEvents();
// A code map with the program's three routines and one recording routine
// for each event index from -12 to 12, at RecorderOffset(index).
const CodeMap* RecordingCodeMap();
int32_t RecorderOffset(int32_t event);
// Binds recorders to `events` of the unit in an edited definition, in place
// of whatever those events were bound to.
struct WindowDefinition;
void BindRecorders(WindowDefinition& definition, uint32_t unit_id, std::initializer_list<int32_t> events);
std::string Describe(const std::vector<RaisedEvent>& events);

// The client area of a top-level window as it is drawn, after a full repaint.
struct Pixels {
  int width = 0, height = 0;
  std::vector<uint32_t> bgrx;  // rows top to bottom
  COLORREF At(int x, int y) const;
  // How many pixels of the rectangle (client coordinates) have the colour.
  int Count(const RECT& r, COLORREF colour) const;
};
Pixels CaptureClient(HWND top);
// An edit control's selection as MAKELONG(start, end).
DWORD EditSelection(HWND edit);
// "RGB(r, g, b)".
std::string ColourText(COLORREF c);
