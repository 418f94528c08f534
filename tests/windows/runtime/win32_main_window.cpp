/*
 * Runs the main window inside the test process on the Win32 platform and lets tests drive and
 * inspect it. The constructor installs the platform and program data, loads the start window and
 * pumps messages; after that, posted input takes effect only when Pump dispatches it. Recorder
 * routines bound into a definition append to one shared list, which each new window empties, so
 * expectations must be read before the next one is built. Pixel capture and selection helpers read
 * the real controls directly.
 */
#include "tests/windows/runtime/win32_main_window.h"

#include <array>
#include <cstdio>
#include <utility>
#include <vector>

#include "form_runtime/event_delivery.h"
#include "form_runtime/init_runtime.h"
#include "form_runtime/runtime_state.h"
#include "form_runtime/start_window.h"
#include "form_runtime/window_object.h"
#include "form_runtime/window_table.h"
#include "form_units/keyboard_handling_win32.h"
#include "form_units/unit_control_win32.h"
#include "form_units/window_platform_win32.h"
#include "tests/support/loaded_window.h"

namespace {
// Looks the window up afresh on each call, so a window closed during a pump yields null instead of
// a stale pointer.
WindowObject* LiveWindow() {
  WindowEntry* e = FindWindowEntry(kMainWindow);
  return e && e->window && e->window->PlatformWindowExists() ? e->window.get() : nullptr;
}

constexpr int32_t kFirstRecorded = -12, kLastRecorded = 12;
constexpr int32_t kRecorderBase = 5000;

std::vector<RaisedEvent> raised;

// The event index is a template argument because it has to be part of the routine: only the unit
// can be read from the current event source.
template <int32_t Event>
void Recorder() {
  raised.push_back({CurrentEventSource().unit_id, Event});
}

template <int32_t... I>
constexpr auto Recorders(std::integer_sequence<int32_t, I...>) {
  return std::array<CodeMapEntry, sizeof...(I)>{
      CodeMapEntry{kRecorderBase + I + kFirstRecorded, Recorder<I + kFirstRecorded>}...};
}
// The program's own routines at their offsets, then the recorders.
const std::vector<CodeMapEntry> kRecorderEntries = [] {
  const CodeMap& program = *kProgramInfo.code_start;
  std::vector<CodeMapEntry> entries(program.entries, program.entries + program.count);
  for (const CodeMapEntry& e : Recorders(std::make_integer_sequence<int32_t, kLastRecorded - kFirstRecorded + 1>{}))
    entries.push_back(e);
  return entries;
}();
// Points into the vector above, which must therefore be initialised first and never resized.
const CodeMap kRecordingMap = {kRecorderEntries.data(), uint32_t(kRecorderEntries.size())};
}  // namespace

Win32MainWindow::Win32MainWindow(const CodeMap* code) : Win32MainWindow(MainWindowBlock(), code) {}

// Members initialise in declaration order: info_ is built from block_, and host exists before
// installed_ takes it.
Win32MainWindow::Win32MainWindow(std::vector<uint8_t> block, const CodeMap* code)
    : block_(std::move(block)), info_(TestProgramInfo(block_, code ? code : kProgramInfo.code_start)),
      installed_(Win32Platform(), host) {
  // Cleared before loading, so events raised during the load are kept.
  raised.clear();
  SetCurrentProgramInfo(&info_);
  InitRuntime();
  LoadStartWindow(kMainWindow);
  Pump();
}

Win32MainWindow::~Win32MainWindow() {
  if (HWND top = Top()) DestroyWindow(top);
  Pump();
  // Pump puts a quit message back when it meets one; removing it here keeps it from ending a later
  // window's pump early.
  MSG msg;
  while (PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
  }
}

bool Win32MainWindow::Open() const { return LiveWindow() != nullptr; }

HWND Win32MainWindow::Top() const { return Of(0); }

HWND Win32MainWindow::Of(uint32_t unit_id) const {
  WindowObject* w = LiveWindow();
  Unit* u = w ? w->FindUnit(unit_id) : nullptr;
  UnitControl* c = u ? ControlOf(*u) : nullptr;
  return c ? c->Handle() : nullptr;
}

uint32_t Win32MainWindow::FocusedUnit() const {
  UnitControl* c = UnitControlOf(GetFocus());
  if (!c || c->Owner().Entry() == 0) return 0;
  return c->Owner().Id();
}

void Win32MainWindow::Pump(DWORD ms) {
  DWORD until = GetTickCount() + ms;
  for (;;) {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_QUIT) {
        PostQuitMessage(int(msg.wParam));  // left for the test to see
        return;
      }
      // A message the runtime consumes here is neither translated nor dispatched, so such a key
      // press produces no character message.
      if (PreTranslateUnitMessage(msg)) continue;
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
    // The signed difference survives the tick counter's wrap: with until at 0x10 and the counter
    // at 0xFFFFFFF8 it is -24, so pumping goes on.
    if (int32_t(GetTickCount() - until) >= 0) return;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
  }
}

void Win32MainWindow::Activate() {
  HWND top = Top();
  if (!top) return;
  SetWindowPos(top, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  SetForegroundWindow(top);
  SetActiveWindow(top);
  Pump(50);
}

// The modifiers stay set after return, since they are read when the messages are pumped. Pump
// between two calls that need different modifiers.
void PostKey(HWND hwnd, UINT virtual_key, bool shift, bool ctrl) {
  BYTE state[256];
  GetKeyboardState(state);
  state[VK_SHIFT] = shift ? 0x80 : 0;
  state[VK_CONTROL] = ctrl ? 0x80 : 0;
  SetKeyboardState(state);
  UINT scan = MapVirtualKeyW(virtual_key, MAPVK_VK_TO_VSC);
  // Repeat count 1 with the scan code from bit 16; key-up also sets bits 30 and 31. Scan code 0x1C
  // gives 0x001C0001, then 0xC01C0001.
  PostMessageW(hwnd, WM_KEYDOWN, virtual_key, LPARAM(1 | scan << 16));
  PostMessageW(hwnd, WM_KEYUP, virtual_key, LPARAM(1 | scan << 16 | 3u << 30));
}

std::vector<RaisedEvent>& RaisedEvents() { return raised; }
const CodeMap* RecordingCodeMap() { return &kRecordingMap; }
int32_t RecorderOffset(int32_t event) { return kRecorderBase + event; }

void BindRecorders(WindowDefinition& definition, uint32_t unit_id, std::initializer_list<int32_t> events) {
  for (UnitRecord& r : definition.units) {
    // Identifier 0 also selects the first record, whatever its own identifier is.
    if (r.unit_id != unit_id && !(unit_id == 0 && &r == &definition.units[0])) continue;
    // The first binding of an index is the one that runs: a recorder takes
    // the place of a routine bound before it.
    for (int32_t e : events) {
      std::erase_if(r.events, [e](const EventBinding& b) { return b.event_index == e; });
      r.events.push_back({e, RecorderOffset(e)});
    }
  }
}

std::string Describe(const std::vector<RaisedEvent>& events) {
  std::string s;
  for (const RaisedEvent& e : events) {
    char item[40];
    snprintf(item, sizeof item, "%s%08x:%d", s.empty() ? "" : " ", unsigned(e.unit_id), int(e.event));
    s += item;
  }
  return s.empty() ? "(none)" : s;
}

COLORREF Pixels::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return CLR_INVALID;
  uint32_t p = bgrx[size_t(y) * size_t(width) + size_t(x)];
  // Stored pixels hold red in the high colour byte, COLORREF in the low one: 0x00FF8000 becomes
  // RGB(255, 128, 0).
  return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

// Right and bottom edges are excluded.
int Pixels::Count(const RECT& r, COLORREF colour) const {
  int n = 0;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x)
      if (At(x, y) == colour) ++n;
  return n;
}

Pixels CaptureClient(HWND top) {
  RedrawWindow(top, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
  GdiFlush();
  RECT client;
  GetClientRect(top, &client);
  Pixels p;
  p.width = client.right;
  p.height = client.bottom;
  BITMAPINFO bmi{};
  bmi.bmiHeader.biSize = sizeof bmi.bmiHeader;
  bmi.bmiHeader.biWidth = p.width;
  // A negative height makes the rows run top to bottom, as At expects.
  bmi.bmiHeader.biHeight = -p.height;
  bmi.bmiHeader.biPlanes = 1;
  bmi.bmiHeader.biBitCount = 32;
  bmi.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HDC screen = GetDC(top);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP dib = CreateDIBSection(screen, &bmi, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(memory, dib);
  BitBlt(memory, 0, 0, p.width, p.height, screen, 0, 0, SRCCOPY);
  // Drawing may still be batched; flush before reading the bitmap memory directly.
  GdiFlush();
  auto* px = static_cast<const uint32_t*>(bits);
  // Copied now because deleting the bitmap frees these bits.
  p.bgrx.assign(px, px + size_t(p.width) * size_t(p.height));
  SelectObject(memory, old);
  DeleteObject(dib);
  DeleteDC(memory);
  ReleaseDC(top, screen);
  return p;
}

DWORD EditSelection(HWND edit) {
  DWORD start = 0, end = 0;
  SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  // Each position keeps only its low 16 bits; selection 2 to 5 gives 0x00050002.
  return MAKELONG(start, end);
}

std::string ColourText(COLORREF c) { return driver::ColourText(driver::Rgb(c)); }
