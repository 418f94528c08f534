// Drives a Windows program from a second process, the way a person uses it:
// it starts the program, finds its windows, types into its boxes, presses
// keys, chooses list items, pastes, reads texts and pixels back, and closes
// it. Everything goes through messages and the screen, never through the
// program's own code.
//
// Waiting. Input is posted, as the keyboard would deliver it, so it passes
// the program's message loop and its keyboard pre-translation. After each
// step the driver waits until the program has handled it (Settle): it posts
// a marker behind the input and waits until the marker has been handled.
// Posted messages of one thread are handled in the order they were posted,
// so by then the input has been handled too, and with it everything the
// program does synchronously in response (the edit box's change
// notification, the event routine, the label writes).
//
// The marker is the modification flag of one edit box of the program
// (EM_SETMODIFY): set it by a sent message, post the message that clears it,
// and wait until it reads clear. Input only ever sets the flag, so it reads
// clear only once the posted marker has been handled. The flag is otherwise
// unused: the program learns of changes from EN_CHANGE, never from the flag.
#pragma once
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace driver {

// The Windows form of a path the build gives in its Unix form (under Wine
// the Unix tree is drive Z:); a Windows path is returned as it is.
std::wstring WindowsPath(const std::string& path);

std::wstring Wide(const std::string& utf8);
std::string Utf8(const std::wstring& wide);

// A window's text through WM_GETTEXT, as UTF-8; "<gone>" for no window.
std::string TextOf(HWND window);
// A text short enough for a failure message: the text in quotes, or for a
// long one its first 40 bytes and its length.
std::string Brief(const std::string& utf8);
std::wstring ClassOf(HWND window);

// A window's rectangle in the client coordinates of `reference`.
RECT RectIn(HWND window, HWND reference);

// Every window inside `parent` (children, grandchildren, ...), in the order
// EnumChildWindows gives them.
std::vector<HWND> Descendants(HWND parent);

// The clipboard as Unicode text, owned by this process until replaced.
bool PutOnClipboard(const std::wstring& text);

// A plain top-level window of this process, shown, that takes the activation
// away as another program's would; the caller destroys it.
HWND OpenOtherWindow();

// A captured area of the screen, 0x00RRGGBB per pixel.
struct Image {
  int left = 0, top = 0;  // where it was taken, in screen coordinates
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
  // The pixel at (x, y) counted from the image's top-left corner.
  uint32_t At(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
};
// Writes the image as a 24-bit BMP file, to look at when a pixel test fails.
bool SaveBmp(const Image& image, const std::string& path);
// 0x00RRGGBB from a COLORREF (0x00BBGGRR).
uint32_t Rgb(COLORREF colour);
std::string ColourText(uint32_t rgb);

class Program {
 public:
  Program() = default;
  ~Program();  // ends the program if it is still running
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // Starts the executable at `path` (Unix or Windows form) with its folder
  // as the current directory, on the named desktop when `desktop` is not
  // empty (a FramedDesktop's). False with `Error()` set on failure.
  bool Start(const std::string& path, const std::wstring& arguments = L"", const std::wstring& desktop = L"");

  // Waits until a visible top-level window of the program with this caption
  // exists, and until the program waits for input. Null on timeout.
  HWND WaitForWindow(const std::wstring& caption, DWORD timeout_ms = 20000);
  // Waits for a top-level window of the program of this class (for example
  // the message box, "#32770"). Null on timeout.
  HWND WaitForWindowOfClass(const std::wstring& class_name, DWORD timeout_ms = 20000);

  // The edit box whose modification flag serves as the marker of Settle.
  void UseMarker(HWND edit) { marker_ = edit; }
  // Waits until the program has handled everything posted to it so far,
  // including what it posted to itself while handling that (two rounds).
  // A program without an edit box (a message box) is only asked for a
  // round trip of a sent message, which shows that it waits in its loop.
  bool Settle(DWORD timeout_ms = 10000);
  // Whether `top` or a window inside it still has a region to paint.
  bool PaintPending(HWND top) const;
  // Settles, then waits until no window of the program has a region left
  // to paint, and a moment more, so that the screen shows its latest drawing.
  bool SettlePainted(HWND top, DWORD timeout_ms = 10000);

  // One character, as a key press delivers it: a posted WM_CHAR, then Settle.
  bool TypeChar(HWND target, wchar_t ch);
  bool Type(HWND target, const std::wstring& text);
  // A key press and release: posted WM_KEYDOWN and WM_KEYUP (WM_SYSKEYDOWN
  // and WM_SYSKEYUP with Alt), so that the program's own loop translates the
  // key into its character; then Settle. Shift and Ctrl are put into the
  // program's keyboard state for the duration (see HoldModifiers).
  bool PressKey(HWND target, UINT virtual_key, bool shift = false, bool ctrl = false, bool alt = false,
                DWORD timeout_ms = 10000);
  // Selects all of an edit box's text (as a person does with the mouse).
  bool SelectAll(HWND edit);
  // Pastes the clipboard into an edit box: WM_PASTE, then Settle.
  bool Paste(HWND edit, const std::wstring& text);

  // The keyboard focus of the program's GUI thread, and its active window.
  HWND Focus() const;
  HWND ActiveWindow() const;

  // Makes the program's window the foreground window and waits until its
  // thread has the focus somewhere inside it.
  bool Activate(HWND top, DWORD timeout_ms = 10000);

  // Raises `top` above every other window, waits until it is painted, copies
  // its client area from the screen and lowers it again.
  bool CaptureClient(HWND top, Image& image);
  // The same for the whole window, its frame and caption bar included.
  bool CaptureWindow(HWND top, Image& image);

  // Waits for the process to end; its exit code, all 32 bits.
  bool WaitForExit(uint32_t& exit_code, DWORD timeout_ms = 20000);
  bool Running() const;

  HANDLE Process() const { return process_; }
  DWORD ProcessId() const { return process_id_; }
  DWORD GuiThreadId() const { return gui_thread_; }
  const std::string& Error() const { return error_; }

 private:
  // Holds Shift and Ctrl in the keyboard state that the program's thread
  // reads (GetKeyState): posted key messages leave that state alone. The
  // driver's thread joins the program's input for this, and leaves it again.
  bool HoldModifiers(bool shift, bool ctrl);
  bool Capture(HWND top, bool with_frame, Image& image);
  void ReleaseModifiers();
  bool Fail(const std::string& what);
  // "; the program ended with exit code ..." once it has ended, else "".
  std::string Ended() const;

  HANDLE process_ = nullptr;
  DWORD process_id_ = 0;
  DWORD gui_thread_ = 0;
  HWND marker_ = nullptr;
  HWND top_ = nullptr;  // the top-level window found last
  bool attached_ = false;
  std::string error_;
};

// The window's icon of the kind `which` (ICON_BIG, ICON_SMALL), null for
// none or no answer.
HICON WindowIcon(HWND window, WPARAM which);

// The combo box's own text field.
HWND ComboField(HWND combo);
int ComboSelection(HWND combo);
std::vector<std::string> ComboItems(HWND combo);
// Chooses item `index` as a person does with the keyboard: the list is
// dropped down (as by its button), the item is made current, and Enter in
// the field confirms it and closes the list.
bool ChooseItem(Program& program, HWND combo, int index);

}  // namespace driver
