/*
 * Runs another Windows process from outside and reads back what it shows, with free helpers for
 * text, paths, windows, bitmaps and combo boxes around the Program class. Start creates the
 * process, and the two window waits record its top-level window and GUI thread; key, focus and
 * settle calls depend on those, so a window must be found before input is sent. Input is posted to
 * the target's queue and followed by Settle, while queries go through Ask, which puts a time limit
 * on sent messages. Captures raise the window, wait for painting and copy pixels from the screen.
 * Program methods that return false leave the reason in error_ through Fail.
 */
#include "tests/windows/driver/program_driver.h"

#include <psapi.h>

#include <algorithm>
#include <cstdio>

namespace driver {
namespace {

// Unsigned subtraction stays right when the tick counter wraps: from 0xFFFFFFF0 to 0x10 gives
// 0x20, that is 32 ms.
DWORD Elapsed(DWORD since) { return GetTickCount() - since; }

// SendMessageTimeout with the driver's patience; false when the window is
// gone or the program does not answer.
bool Ask(HWND window, UINT message, WPARAM w, LPARAM l, DWORD_PTR& result, DWORD timeout_ms = 10000) {
  // The return value tells whether the message was answered; the answer itself goes into result.
  // An answer of 0 is therefore still a success, and callers must test the two separately.
  return SendMessageTimeoutW(window, message, w, l, SMTO_NORMAL, timeout_ms, &result) != 0;
}

// Carries the search criteria into EnumWindows and the match back out. A null caption or class
// name matches anything, and found stays null when no window fits.
struct FindTop {
  DWORD process_id;
  const std::wstring* caption;     // or null
  const std::wstring* class_name;  // or null
  HWND found;
};

// Returning TRUE goes on to the next window and FALSE stops at the first match. EnumWindows itself
// then returns FALSE, so callers look at found instead of its return value.
BOOL CALLBACK FindTopWindow(HWND window, LPARAM param) {
  auto& find = *reinterpret_cast<FindTop*>(param);
  DWORD pid = 0;
  GetWindowThreadProcessId(window, &pid);
  if (pid != find.process_id || !IsWindowVisible(window)) return TRUE;
  if (find.caption) {
    wchar_t text[256] = {};
    // For a window of another process this reads the stored caption without sending a message, so
    // a busy program cannot block the search.
    GetWindowTextW(window, text, 256);
    if (*find.caption != text) return TRUE;
  }
  if (find.class_name && ClassOf(window) != *find.class_name) return TRUE;
  find.found = window;
  return FALSE;
}

BOOL CALLBACK CollectChild(HWND window, LPARAM param) {
  reinterpret_cast<std::vector<HWND>*>(param)->push_back(window);
  return TRUE;
}

// Builds the lParam that a real key message carries: repeat count 1 in the low word, the scan code
// from bit 16, and the state flags at the top. For Enter, scan code 0x1C, this gives 0x001C0001
// going down and 0xC01C0001 coming up.
LPARAM KeyParam(UINT virtual_key, bool up, bool alt) {
  LPARAM scan = LPARAM(MapVirtualKeyW(virtual_key, MAPVK_VK_TO_VSC)) << 16;
  LPARAM param = 1 | scan;
  if (alt) param |= LPARAM(1) << 29;  // the context code: Alt is down
  // A release reports that the key was down before (bit 30) and is now going up (bit 31).
  if (up) param |= (LPARAM(1) << 30) | (LPARAM(1) << 31);
  return param;
}

}  // namespace

std::wstring Wide(const std::string& utf8) {
  // The conversion call treats a length of 0 as an error, so empty text is answered here.
  if (utf8.empty()) return {};
  // The first call measures and the second converts. Because the length is passed explicitly, no
  // terminator is counted and embedded zero characters survive.
  int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), nullptr, 0);
  std::wstring out(size_t(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), out.data(), n);
  return out;
}

std::string Utf8(const std::wstring& wide) {
  if (wide.empty()) return {};
  // Measures, then converts, as Wide does. The sizes differ between the forms: two Chinese
  // characters are 2 wide units but 6 bytes of UTF-8.
  int n = WideCharToMultiByte(CP_UTF8, 0, wide.data(), int(wide.size()), nullptr, 0, nullptr, nullptr);
  std::string out(size_t(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), int(wide.size()), out.data(), n, nullptr, nullptr);
  return out;
}

// A leading slash marks the Unix form; anything else, empty text included, is returned unchanged.
// The Wine export is looked up at run time because Windows has no such function, and a null lookup
// or a null answer falls through to the Z: form.
std::wstring WindowsPath(const std::string& path) {
  std::wstring wide = Wide(path);
  if (wide.empty() || wide[0] != L'/') return wide;
  // Wine knows where its drives lead; its kernel32 says so to anyone who asks.
  using ToDos = wchar_t* (*)(const char*);
  auto to_dos = reinterpret_cast<ToDos>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_dos_file_name")));
  if (to_dos) {
    if (wchar_t* dos = to_dos(path.c_str())) {
      // The returned string is a process-heap block that belongs to the caller, so it is copied
      // before it is freed.
      std::wstring out = dos;
      HeapFree(GetProcessHeap(), 0, dos);
      return out;
    }
  }
  // For example, "/home/a/b.exe" becomes "Z:\home\a\b.exe".
  std::wstring out = L"Z:" + wide;
  std::replace(out.begin(), out.end(), L'/', L'\\');
  return out;
}

// Also gives "<gone>" when the window exists but does not answer in time. The system carries the
// WM_GETTEXT buffer across the process boundary, so a pointer into this process works.
std::string TextOf(HWND window) {
  DWORD_PTR length = 0;
  if (!IsWindow(window) || !Ask(window, WM_GETTEXTLENGTH, 0, 0, length)) return "<gone>";
  std::wstring text(size_t(length) + 1, L'\0');
  DWORD_PTR copied = 0;
  if (!Ask(window, WM_GETTEXT, WPARAM(text.size()), LPARAM(text.data()), copied)) return "<gone>";
  // The copied count leaves out the terminator, and the reported length may be larger than the
  // real one, so the string is cut to what arrived.
  text.resize(size_t(copied));
  return Utf8(text);
}

// Text of 80 bytes is still quoted whole; at 81 bytes it becomes the first 40 followed by "(81
// bytes)".
std::string Brief(const std::string& utf8) {
  std::string brief = "\"";
  if (utf8.size() <= 80) return brief + utf8 + "\"";
  return brief + utf8.substr(0, 40) + "...\" (" + std::to_string(utf8.size()) + " bytes)";
}

// If the call fails, the zeroed buffer yields an empty string, which matches no class name being
// looked for.
std::wstring ClassOf(HWND window) {
  wchar_t name[256] = {};
  GetClassNameW(window, name, 256);
  return name;
}

RECT RectIn(HWND window, HWND reference) {
  RECT rect{};
  GetWindowRect(window, &rect);
  // A RECT is laid out as two POINTs, hence the count of 2. With the reference's client origin at
  // screen (100, 200), a corner at (110, 220) becomes (10, 20).
  MapWindowPoints(HWND_DESKTOP, reference, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

std::vector<HWND> Descendants(HWND parent) {
  std::vector<HWND> out;
  EnumChildWindows(parent, CollectChild, LPARAM(&out));
  return out;
}

// The window belongs to the calling thread, and DestroyWindow works only from that thread.
HWND OpenOtherWindow() {
  WNDCLASSW other{};
  other.lpfnWndProc = DefWindowProcW;
  other.hInstance = GetModuleHandleW(nullptr);
  other.lpszClassName = L"DriverOtherWindow";
  RegisterClassW(&other);  // fails harmlessly once the class exists
  return CreateWindowExW(0, other.lpszClassName, L"another program", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200,
                         nullptr, nullptr, other.hInstance, nullptr);
}

bool PutOnClipboard(const std::wstring& text) {
  // Another process may hold the clipboard open for a moment.
  DWORD start = GetTickCount();
  while (!OpenClipboard(nullptr)) {
    if (Elapsed(start) > 5000) return false;
    Sleep(10);
  }
  bool ok = false;
  if (EmptyClipboard()) {
    // The clipboard format needs a terminating zero, so "ab" takes 6 bytes.
    size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
      memcpy(GlobalLock(memory), text.c_str(), bytes);
      GlobalUnlock(memory);
      ok = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
      // After a successful SetClipboardData the system owns the block and it must not be freed
      // here; after a failure it is still ours.
      if (!ok) GlobalFree(memory);
    }
  }
  CloseClipboard();
  return ok;
}

bool SaveBmp(const Image& image, const std::string& path) {
  // BMP rows are padded to a multiple of 4 bytes: a width of 5 needs 15 bytes and takes 16.
  const int row = (image.width * 3 + 3) & ~3;
  BITMAPFILEHEADER file{};
  BITMAPINFOHEADER info{};
  file.bfType = 0x4D42;  // "BM"
  file.bfOffBits = sizeof file + sizeof info;
  file.bfSize = file.bfOffBits + DWORD(row) * DWORD(image.height);
  info.biSize = sizeof info;
  info.biWidth = image.width;
  info.biHeight = -image.height;  // top-down
  info.biPlanes = 1;
  info.biBitCount = 24;
  FILE* out = fopen(path.c_str(), "wb");
  if (!out) return false;
  fwrite(&file, sizeof file, 1, out);
  fwrite(&info, sizeof info, 1, out);
  // Starts zeroed and the loop writes pixel bytes only, so the padding at the end of the row stays
  // zero.
  std::vector<uint8_t> line(size_t(row), 0);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      uint32_t p = image.At(x, y);
      // BMP stores blue, green, red, which is the order of 0x00RRGGBB from its low byte upwards.
      line[size_t(x) * 3] = uint8_t(p);
      line[size_t(x) * 3 + 1] = uint8_t(p >> 8);
      line[size_t(x) * 3 + 2] = uint8_t(p >> 16);
    }
    fwrite(line.data(), 1, line.size(), out);
  }
  // Closing flushes the buffered data, so a write error that shows up at that point is reported as
  // false.
  return fclose(out) == 0;
}

// The two formats hold red and blue at opposite ends: COLORREF 0x00332211 becomes 0x112233.
uint32_t Rgb(COLORREF colour) {
  return uint32_t(GetRValue(colour)) << 16 | uint32_t(GetGValue(colour)) << 8 | GetBValue(colour);
}

std::string ColourText(uint32_t rgb) {
  char text[32];
  // The shift binds tighter than the mask, so 0x112233 prints as "RGB(17, 34, 51)".
  snprintf(text, sizeof text, "RGB(%u, %u, %u)", rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF);
  return text;
}

// The input queues are separated first, while the program's thread may still exist.
// TerminateProcess only begins the ending, so the wait gives the process up to 5 seconds to be
// gone before its handle is closed.
Program::~Program() {
  ReleaseModifiers();
  if (process_) {
    if (Running()) {
      TerminateProcess(process_, 1);
      WaitForSingleObject(process_, 5000);
    }
    CloseHandle(process_);
  }
}

// Returns false so that callers can write "return Fail(...)" or "call || Fail(...)". The text
// stays until the next failure replaces it.
bool Program::Fail(const std::string& what) {
  error_ = what;
  return false;
}

bool Program::Start(const std::string& path, const std::wstring& arguments, const std::wstring& desktop) {
  std::wstring exe = WindowsPath(path);
  std::wstring folder = exe.substr(0, exe.find_last_of(L"\\/"));
  // Quoted so that a path with spaces remains one argument, the program's own name.
  std::wstring command = L"\"" + exe + L"\"";
  if (!arguments.empty()) command += L" " + arguments;
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  // A local copy, because lpDesktop takes a pointer to writable text; it must outlive the
  // CreateProcessW call.
  std::wstring desktop_name = desktop;
  if (!desktop_name.empty()) startup.lpDesktop = desktop_name.data();
  PROCESS_INFORMATION info{};
  if (!CreateProcessW(exe.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(),
                      &startup, &info)) {
    return Fail("CreateProcess(" + Utf8(exe) + ") failed: " + std::to_string(GetLastError()));
  }
  // The thread handle is not used again. The process handle is kept for waiting, the exit code and
  // termination, and the destructor closes it.
  CloseHandle(info.hThread);
  process_ = info.hProcess;
  process_id_ = info.dwProcessId;
  // The driver's thread needs a queue of its own to join the program's input.
  MSG msg;
  PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE);
  return true;
}

// Empty as well when no process was started, since there is no exit code to read. An exit code of
// -1 prints as 0xFFFFFFFF.
std::string Program::Ended() const {
  DWORD code = 0;
  if (Running() || !GetExitCodeProcess(process_, &code)) return "";
  char text[64];
  snprintf(text, sizeof text, "; the program ended with exit code 0x%08lX", code);
  return text;
}

bool Program::Running() const {
  // A wait of zero time is a poll: timing out means the process has not ended. Unlike a look at
  // the exit code, this is not misled by a program that ends with 259, the value of STILL_ACTIVE.
  return process_ && WaitForSingleObject(process_, 0) == WAIT_TIMEOUT;
}

// Searches afresh on each pass and returns once the window found answers WM_NULL. The deadline is
// checked between passes, and one unanswered WM_NULL can take timeout_ms by itself, so the whole
// wait may run longer than that.
HWND Program::WaitForWindow(const std::wstring& caption, DWORD timeout_ms) {
  DWORD start = GetTickCount();
  for (;;) {
    FindTop find{process_id_, &caption, nullptr, nullptr};
    EnumWindows(FindTopWindow, LPARAM(&find));
    if (find.found) {
      gui_thread_ = GetWindowThreadProcessId(find.found, nullptr);
      top_ = find.found;
      // The window is shown; its thread answers once it is in its loop.
      DWORD_PTR ignored;
      if (Ask(find.found, WM_NULL, 0, 0, ignored, timeout_ms)) {
        // A marker that is already set is kept, whether it came from UseMarker or from an earlier
        // window.
        if (!marker_) {
          // An edit box of its own: a combo box writes its field's text,
          // which clears the flag.
          for (HWND child : Descendants(find.found)) {
            if (ClassOf(child) == L"Edit" && ClassOf(GetParent(child)) != L"ComboBox") {
              marker_ = child;
              break;
            }
          }
        }
        return find.found;
      }
    }
    if (!Running() || Elapsed(start) > timeout_ms) {
      Fail("no window \"" + Utf8(caption) + "\" appeared" + Ended());
      return nullptr;
    }
    Sleep(1);
  }
}

// Returns as soon as the window is visible, without asking whether its thread answers, and does
// not choose a marker. It does move top_ and gui_thread_ to the new window, so Focus and a
// markerless Settle refer to it from then on.
HWND Program::WaitForWindowOfClass(const std::wstring& class_name, DWORD timeout_ms) {
  DWORD start = GetTickCount();
  for (;;) {
    FindTop find{process_id_, nullptr, &class_name, nullptr};
    EnumWindows(FindTopWindow, LPARAM(&find));
    if (find.found) {
      gui_thread_ = GetWindowThreadProcessId(find.found, nullptr);
      top_ = find.found;
      return find.found;
    }
    if (!Running() || Elapsed(start) > timeout_ms) {
      Fail("no window of class " + Utf8(class_name) + " appeared" + Ended());
      return nullptr;
    }
    Sleep(10);
  }
}

// The time limit applies to each sent message and also to the marker wait, measured from the start
// over both rounds.
bool Program::Settle(DWORD timeout_ms) {
  DWORD start = GetTickCount();
  if (!marker_) {
    DWORD_PTR ignored;
    for (int round = 0; round < 2; ++round) {
      if (!Ask(top_, WM_NULL, 0, 0, ignored, timeout_ms)) return Fail("the program stopped answering");
    }
    return true;
  }
  for (int round = 0; round < 2; ++round) {
    DWORD_PTR modified = 0;
    // Sent, so it takes effect before the clearing message is posted. In the other order the clear
    // could be handled first, and the flag would then stay set until the timeout.
    if (!Ask(marker_, EM_SETMODIFY, TRUE, 0, modified, timeout_ms)) return Fail("the program stopped answering");
    if (!PostMessageW(marker_, EM_SETMODIFY, FALSE, 0)) return Fail("the marker could not be posted");
    for (;;) {
      if (!Ask(marker_, EM_GETMODIFY, 0, 0, modified, timeout_ms)) return Fail("the program stopped answering");
      if (!modified) break;
      if (Elapsed(start) > timeout_ms) return Fail("the program did not handle its input in time");
      // Gives up the rest of the time slice without a fixed delay, since this runs after each
      // typed character.
      Sleep(0);
    }
  }
  return true;
}

bool Program::PaintPending(HWND top) const {
  // The last argument is FALSE so that asking does not make the window erase its background.
  if (GetUpdateRect(top, nullptr, FALSE)) return true;
  for (HWND child : Descendants(top)) {
    if (GetUpdateRect(child, nullptr, FALSE)) return true;
  }
  return false;
}

// Settle alone is not enough: WM_PAINT is produced only when the queue holds nothing else, so the
// marker can be handled with painting still to come. Once nothing is pending, the fixed pauses add
// at least 20 + 20 + 30 = 70 ms.
bool Program::SettlePainted(HWND top, DWORD timeout_ms) {
  DWORD start = GetTickCount();
  for (;;) {
    if (!Settle(timeout_ms)) return false;
    if (!PaintPending(top)) {
      // The drawing reaches the screen when the thread next waits for input:
      // give it time to, and wake it once more.
      DWORD_PTR ignored;
      for (int round = 0; round < 2; ++round) {
        Sleep(20);
        Ask(top, WM_NULL, 0, 0, ignored, timeout_ms);
      }
      Sleep(30);
      return true;
    }
    if (Elapsed(start) > timeout_ms) return Fail("the window did not finish painting");
    Sleep(5);
  }
}

bool Program::TypeChar(HWND target, wchar_t ch) {
  if (!PostMessageW(target, WM_CHAR, WPARAM(ch), 1)) return Fail("WM_CHAR could not be posted");
  return Settle();
}

// Stops at the first failure, leaving the earlier characters in place. A character outside the
// basic plane goes out as two WM_CHAR messages, one for each surrogate.
bool Program::Type(HWND target, const std::wstring& text) {
  for (wchar_t ch : text) {
    if (!TypeChar(target, ch)) return false;
  }
  return true;
}

bool Program::HoldModifiers(bool shift, bool ctrl) {
  if (!shift && !ctrl) return true;
  // Attaching makes both threads share one keyboard state, so SetKeyboardState here changes what
  // the program's thread reads. It needs gui_thread_, which the window waits set.
  if (!attached_) {
    if (!AttachThreadInput(GetCurrentThreadId(), gui_thread_, TRUE)) return Fail("AttachThreadInput failed");
    attached_ = true;
  }
  BYTE state[256];
  GetKeyboardState(state);
  // The high bit, 0x80, means down. The general and the left-hand key are both set, so a program
  // asking for either sees it held.
  if (shift) state[VK_SHIFT] = state[VK_LSHIFT] = 0x80;
  if (ctrl) state[VK_CONTROL] = state[VK_LCONTROL] = 0x80;
  return SetKeyboardState(state) || Fail("SetKeyboardState failed");
}

// The keys are cleared while the threads are still attached; after detaching, the change would no
// longer reach the program. Does nothing when not attached, so the destructor can call it at any
// time.
void Program::ReleaseModifiers() {
  if (!attached_) return;
  BYTE state[256];
  GetKeyboardState(state);
  state[VK_SHIFT] = state[VK_LSHIFT] = state[VK_CONTROL] = state[VK_LCONTROL] = 0;
  SetKeyboardState(state);
  AttachThreadInput(GetCurrentThreadId(), gui_thread_, FALSE);
  attached_ = false;
}

bool Program::PressKey(HWND target, UINT virtual_key, bool shift, bool ctrl, bool alt, DWORD timeout_ms) {
  if (!HoldModifiers(shift, ctrl)) return false;
  // Alt is conveyed by the message kind and the context bit alone; HoldModifiers does not put it
  // into the keyboard state.
  UINT down = alt ? WM_SYSKEYDOWN : WM_KEYDOWN, up = alt ? WM_SYSKEYUP : WM_KEYUP;
  bool posted = PostMessageW(target, down, virtual_key, KeyParam(virtual_key, false, alt)) &&
                PostMessageW(target, up, virtual_key, KeyParam(virtual_key, true, alt));
  // The modifiers must stay down until the program has handled the key, because it reads their
  // state then and not at posting time.
  bool settled = posted && Settle(timeout_ms);
  ReleaseModifiers();
  if (!posted) return Fail("the key could not be posted");
  return settled;
}

bool Program::SelectAll(HWND edit) {
  DWORD_PTR ignored;
  // The range 0 to -1 means the whole text. The message is sent, so the selection is made by the
  // time Ask returns and no Settle is needed.
  return Ask(edit, EM_SETSEL, 0, -1, ignored) || Fail("EM_SETSEL was not answered");
}

bool Program::Paste(HWND edit, const std::wstring& text) {
  if (!PutOnClipboard(text)) return Fail("the clipboard could not be set");
  // WM_PASTE is the paste itself: the box reads the clipboard and replaces
  // its selection in one edit, so the program sees one change.
  if (!PostMessageW(edit, WM_PASTE, 0, 0)) return Fail("WM_PASTE could not be posted");
  return Settle();
}

// GetGUIThreadInfo can look at another thread without joining its input, which GetFocus cannot.
// Null means no focus or a failed query.
HWND Program::Focus() const {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  return GetGUIThreadInfo(gui_thread_, &info) ? info.hwndFocus : nullptr;
}

HWND Program::ActiveWindow() const {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  return GetGUIThreadInfo(gui_thread_, &info) ? info.hwndActive : nullptr;
}

// The foreground request is made once and its result is not used; the loop judges by the state
// reached. Foreground alone is not enough, as focus must also be on the window or inside it.
bool Program::Activate(HWND top, DWORD timeout_ms) {
  DWORD start = GetTickCount();
  SetForegroundWindow(top);
  for (;;) {
    if (!Settle(timeout_ms)) return false;
    HWND focus = Focus();
    if (GetForegroundWindow() == top && focus && (focus == top || IsChild(top, focus))) return true;
    if (Elapsed(start) > timeout_ms) return Fail("the window did not become active");
    Sleep(10);
  }
}

namespace {

bool CopyFromScreen(int left, int top, int width, int height, std::vector<uint32_t>& pixels) {
  pixels.assign(size_t(width) * size_t(height), 0);
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  BITMAPINFO format{};
  format.bmiHeader.biSize = sizeof format.bmiHeader;
  format.bmiHeader.biWidth = width;
  format.bmiHeader.biHeight = -height;  // top-down
  format.bmiHeader.biPlanes = 1;
  format.bmiHeader.biBitCount = 32;
  format.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP dib = CreateDIBSection(memory, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(memory, dib);
  bool ok = BitBlt(memory, 0, 0, width, height, screen, left, top, SRCCOPY) != 0;
  // GDI may batch its drawing calls; the flush completes the copy before the bits are read
  // directly.
  GdiFlush();
  if (ok) {
    const uint32_t* source = static_cast<const uint32_t*>(bits);
    // The top byte of a 32-bit pixel carries no colour. Masking it keeps stray values from making
    // two equal readings differ.
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = source[i] & 0xFFFFFF;
  }
  // A bitmap cannot be deleted while it is selected into a device context, so the old one goes
  // back first.
  SelectObject(memory, old);
  DeleteObject(dib);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return ok;
}

}  // namespace

bool Program::CaptureClient(HWND top, Image& image) { return Capture(top, false, image); }

bool Program::CaptureWindow(HWND top, Image& image) { return Capture(top, true, image); }

bool Program::Capture(HWND top, bool with_frame, Image& image) {
  // Tests run side by side on one display: lift the window above the others
  // while its pixels are read.
  SetWindowPos(top, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  bool ok = SettlePainted(top);
  if (ok) {
    RECT area{};
    if (with_frame) {
      GetWindowRect(top, &area);
    } else {
      GetClientRect(top, &area);
      MapWindowPoints(top, HWND_DESKTOP, reinterpret_cast<POINT*>(&area), 2);
    }
    POINT origin{area.left, area.top};
    image.left = origin.x;
    image.top = origin.y;
    image.width = area.right - area.left;
    image.height = area.bottom - area.top;
    // Under Wine a window's drawing reaches the screen when its thread next
    // waits for input, and the display server takes it a moment later: read
    // the screen until two readings agree.
    std::vector<uint32_t> again;
    ok = CopyFromScreen(origin.x, origin.y, image.width, image.height, image.pixels);
    // At most 40 more readings, 25 ms apart, so about a second of pauses. If no two agree, the
    // latest reading is kept and the capture still counts as a success.
    for (int tries = 0; ok && tries < 40; ++tries) {
      Sleep(25);
      ok = CopyFromScreen(origin.x, origin.y, image.width, image.height, again);
      if (again == image.pixels) break;
      // The newer reading becomes the image, and the older buffer is reused for the next copy.
      image.pixels.swap(again);
    }
    if (!ok) Fail("BitBlt from the screen failed");
  }
  // Runs after a failure too, so the window does not stay above the others.
  SetWindowPos(top, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  return ok;
}

// exit_code is written only on success. The handle stays open, so Running and Ended still work
// afterwards.
bool Program::WaitForExit(uint32_t& exit_code, DWORD timeout_ms) {
  if (!process_) return Fail("no program was started");
  if (WaitForSingleObject(process_, timeout_ms) != WAIT_OBJECT_0) return Fail("the program did not end");
  DWORD code = 0;
  GetExitCodeProcess(process_, &code);
  exit_code = code;
  return true;
}

namespace {
void CALLBACK StoreIcon(HWND, UINT, ULONG_PTR slot, LRESULT result) {
  *reinterpret_cast<LRESULT*>(slot) = result;
}
}  // namespace

HICON WindowIcon(HWND window, WPARAM which) {
  // Under Wine, SendMessage and SendMessageTimeout of WM_GETICON to another
  // process's window come back with 0; the answer arrives as a callback.
  LRESULT answer = -1;
  // The address of answer travels as the callback's data, and StoreIcon writes the reply there.
  // The starting value -1 means no reply yet, which keeps it apart from a reply of 0, meaning no
  // icon.
  if (!SendMessageCallbackW(window, WM_GETICON, which, 0, StoreIcon, ULONG_PTR(&answer))) return nullptr;
  DWORD start = GetTickCount();
  while (answer == -1 && Elapsed(start) < 5000) {
    MSG msg;
    // The callback runs when this thread next looks at its queue.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
  }
  return answer == -1 ? nullptr : reinterpret_cast<HICON>(answer);
}

// Null for a combo box without an edit field, such as the drop-down list style.
HWND ComboField(HWND combo) { return FindWindowExW(combo, nullptr, L"Edit", nullptr); }

// Gives -1 when nothing is selected and -2 when the box did not answer. The cast through LRESULT
// restores the sign of the -1.
int ComboSelection(HWND combo) {
  DWORD_PTR selection = 0;
  if (!Ask(combo, CB_GETCURSEL, 0, 0, selection)) return -2;
  return int(LRESULT(selection));
}

std::vector<std::string> ComboItems(HWND combo) {
  std::vector<std::string> items;
  DWORD_PTR count = 0;
  if (!Ask(combo, CB_GETCOUNT, 0, 0, count)) return items;
  // The signed cast turns an error count of -1 into no passes, so the result is empty, as it is
  // for an empty box.
  for (int i = 0; i < int(LRESULT(count)); ++i) {
    DWORD_PTR length = 0;
    Ask(combo, CB_GETLBTEXTLEN, WPARAM(i), 0, length);
    std::wstring text(size_t(LRESULT(length)) + 1, L'\0');
    DWORD_PTR copied = 0;
    Ask(combo, CB_GETLBTEXT, WPARAM(i), LPARAM(text.data()), copied);
    text.resize(size_t(LRESULT(copied)));
    items.push_back(Utf8(text));
  }
  return items;
}

// CB_SETCURSEL sends the program no selection notification, which is why the list is opened first
// and Enter confirms the choice. True means the list opened and closed again; use ComboSelection
// to see which item was taken. A failed PressKey leaves its reason in program.Error(), while the
// other failures here set none.
bool ChooseItem(Program& program, HWND combo, int index) {
  HWND field = ComboField(combo);
  if (!field) return false;
  DWORD_PTR result = 0;
  // F4 in the field drops the list down, as its button does.
  if (!program.PressKey(field, VK_F4)) return false;
  if (!Ask(combo, CB_GETDROPPEDSTATE, 0, 0, result) || !result) return false;
  // The highlight moves to the item, as it follows the pointer over the list.
  if (!Ask(combo, CB_SETCURSEL, WPARAM(index), 0, result)) return false;
  // Enter takes the highlighted item and closes the list.
  if (!program.PressKey(field, VK_RETURN)) return false;
  return Ask(combo, CB_GETDROPPEDSTATE, 0, 0, result) && !result;
}

}  // namespace driver
