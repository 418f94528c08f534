// The window kind: a top-level window whose frame the system draws and whose
// client area the runtime paints, with its icons, focus, closing and pointers.
#include "form_units/window_unit_win32.h"

#include "form_runtime/unit_events.h"
#include "form_runtime/win32/gbk_text_win32.h"
#include "form_runtime/window_object.h"
#include "form_units/icon_file.h"
#include "form_units/mouse_pointer.h"
#include "form_units/tab_sequence.h"
#include "form_units/unit_control_win32.h"
#include "form_units/unit_drawing_win32.h"
#include "form_units/window_unit.h"

namespace {
constexpr wchar_t kWindowClass[] = L"FormWindow";
constexpr wchar_t kOwnerClass[] = L"FormRuntimeOwner";

using namespace window_event;
using common_event::kGotFocus, common_event::kLostFocus;

HWND owner_window = nullptr;

HWND RuntimeOwnerWindow() {
  if (owner_window && IsWindow(owner_window)) return owner_window;
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  if (!GetClassInfoExW(GetModuleHandleW(nullptr), kOwnerClass, &wc)) {
    wc = WNDCLASSEXW{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = kOwnerClass;
    RegisterClassExW(&wc);
  }
  owner_window = CreateWindowExW(WS_EX_TOOLWINDOW, kOwnerClass, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
  return owner_window;
}

// Border codes: 0 none; 2 fixed and 4 fixed tool-window; 1, 3 and 5
// resizable, 3 as a tool window; 5 and 6 with a sunken client edge.
FrameStyles WindowFrame(const WindowSettings& s) {
  FrameStyles f;
  f.style = WS_CLIPCHILDREN;
  int32_t b = s.border;
  if (b <= 0 || b > 6) {
    f.style |= WS_POPUP;
  } else {
    // An empty caption with the control box on still has the caption bar.
    bool caption_bar = !s.caption.empty() || s.control_box;
    f.style |= caption_bar ? WS_CAPTION : (WS_POPUP | WS_DLGFRAME);
    if (IsResizableBorder(b)) f.style |= WS_THICKFRAME;
    if (b == 3 || b == 4) f.ex_style |= WS_EX_TOOLWINDOW;
    if (b == 5 || b == 6) f.ex_style |= WS_EX_CLIENTEDGE;
    if (caption_bar && s.control_box) f.style |= WS_SYSMENU;
    if (s.minimise_button) f.style |= WS_MINIMIZEBOX;
    if (s.maximise_button) f.style |= WS_MAXIMIZEBOX;
  }
  if (s.always_on_top) f.ex_style |= WS_EX_TOPMOST;
  return f;
}

HICON IconOf(const std::string& ico, const std::optional<IconImage>& image) {
  if (!image) return nullptr;
  auto* bits = reinterpret_cast<PBYTE>(const_cast<char*>(ico.data())) + image->offset;
  return CreateIconFromResourceEx(bits, DWORD(image->size), TRUE, 0x00030000, image->width, image->height,
                                  LR_DEFAULTCOLOR);
}

class WindowControl final : public UnitControl {
 public:
  explicit WindowControl(WindowUnit& unit)
      : UnitControl(unit), window_unit_(unit), background_(ResolvedColour(unit.Settings().background_colour)) {}

  ~WindowControl() override {
    // A window still standing when its unit goes (the end after a failed
    // load) is taken down without a word to the runtime.
    if (HWND h = LetGo(); h && IsWindow(h)) DestroyWindow(h);
    if (large_icon_) DestroyIcon(large_icon_);
    if (small_icon_ && small_icon_ != large_icon_) DestroyIcon(small_icon_);
  }

  bool Create(HWND) {
    const WindowSettings& s = window_unit_.Settings();
    const UnitRecord& r = window_unit_.Record();
    FrameStyles frame = WindowFrame(s);
    UnitRect at{r.left, r.top, r.width, r.height};
    if (s.start_position == 1) {
      // The whole primary screen, not its work area.
      at.left = (GetSystemMetrics(SM_CXSCREEN) - r.width) / 2;
      at.top = (GetSystemMetrics(SM_CYSCREEN) - r.height) / 2;
    }
    class_name_ = s.class_name.empty() ? std::wstring(kWindowClass) : WideFromGbk(s.class_name);
    OwnClass cls{class_name_.c_str(), IDC_ARROW, CS_DBLCLKS};
    // Shown in the taskbar: no owner, so the window gets its own button.
    HWND owner = s.shown_in_taskbar ? nullptr : RuntimeOwnerWindow();
    if (!CreateOwnWindow(cls, frame.style, frame.ex_style, owner, at, WideFromGbk(s.caption), nullptr)) return false;
    HWND h = Handle();

    RECT got{};
    GetWindowRect(h, &got);
    if (got.right - got.left != r.width || got.bottom - got.top != r.height)
      SetWindowPos(h, nullptr, 0, 0, r.width, r.height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);

    const std::optional<IconImage> large = ChooseIconImage(s.icon, 32), small = ChooseIconImage(s.icon, 16);
    large_icon_ = IconOf(s.icon, large);
    // One image chosen for both (AppIcon has a single 128 x 128 image) is
    // made into one icon that serves as both, rather than into two alike.
    small_icon_ = small == large ? large_icon_ : IconOf(s.icon, small);
    if (large_icon_) SendMessageW(h, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(large_icon_));
    if (small_icon_) SendMessageW(h, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small_icon_));
    SendMessageW(h, WM_SETFONT, reinterpret_cast<WPARAM>(font_.Get()), FALSE);
    if (!s.movable) DeleteMenu(GetSystemMenu(h, FALSE), SC_MOVE, MF_BYCOMMAND);
    return true;
  }

  void Show(bool visible) override {
    if (Handle()) ShowWindow(Handle(), visible ? SW_SHOW : SW_HIDE);
  }

 protected:
  LRESULT OnMessage(UINT msg, WPARAM wp, LPARAM lp) override {
    switch (msg) {
      case WM_ERASEBKGND: {
        RECT r;
        GetClientRect(Handle(), &r);
        FillRect(reinterpret_cast<HDC>(wp), &r, background_.Get());
        return 1;
      }
      case WM_ACTIVATE: return OnActivate(wp, lp);
      case WM_SETFOCUS: OnFocus(); return 0;
      case WM_KILLFOCUS: RaiseEvent(kLostFocus); return 0;
      case WM_CLOSE: RequestWindowClose(Owner().Window()); return 0;
      case WM_QUERYENDSESSION: RaiseEvent(kMayEnd); return TRUE;
      case WM_DESTROY: RaiseEvent(kBeingDestroyed); break;
      case WM_MOVE: RaiseEvent(kMoved); break;
      case WM_SIZE: RaiseEvent(kResized); break;
      case WM_SHOWWINDOW: RaiseEvent(wp ? kShown : kHidden); break;
      case WM_SETCURSOR: return OnSetCursor(reinterpret_cast<HWND>(wp), short(LOWORD(lp)), msg, wp, lp);
      // A class of the runtime's own keeps the font itself.
      case WM_SETFONT: window_font_ = reinterpret_cast<HFONT>(wp); return 0;
      case WM_GETFONT: return reinterpret_cast<LRESULT>(window_font_);
    }
    return Default(msg, wp, lp);
  }

 private:
  LRESULT OnActivate(WPARAM wp, LPARAM lp) {
    // The system's handling gives the focus to the window (OnFocus passes it on).
    LRESULT r = Default(WM_ACTIVATE, wp, lp);
    if (LOWORD(wp) != WA_INACTIVE) {
      UpdateWindow(Handle());
      if (!window_unit_.ActivatedBefore()) {
        window_unit_.MarkActivated();
        RaiseEvent(kFirstActivation);
      }
      RaiseEvent(kActivated);
    } else {
      RaiseEvent(kDeactivated);
      if (size_t focused = FocusedEntry()) window_unit_.RememberFocus(focused);
    }
    return r;
  }

  void OnFocus() {
    RaiseEvent(kGotFocus);
    WindowObject& window = Owner().Window();
    size_t remembered = window_unit_.RememberedFocus();
    window_unit_.RememberFocus(0);
    if (remembered) {
      UnitControl* c = ControlOf(window.UnitAt(remembered));
      if (c && IsChild(Handle(), c->Handle())) {
        SetFocus(c->Handle());
        return;
      }
    }
    if (std::optional<size_t> first = FirstTabCandidate(window)) {
      if (UnitControl* c = ControlOf(window.UnitAt(*first))) SetFocus(c->Handle());
    }
  }

  // The unit of this window that holds the focus; 0 when none does.
  size_t FocusedEntry() const {
    HWND f = GetFocus();
    if (!f || !IsChild(Handle(), f)) return 0;
    UnitControl* c = UnitControlOf(f);
    return c && &c->Owner().Window() == &Owner().Window() ? c->Owner().Entry() : 0;
  }

  // A unit that stores a pointer shows it over itself and over the windows
  // inside it; elsewhere the class pointer of the window under the mouse.
  LRESULT OnSetCursor(HWND under, int hit, UINT msg, WPARAM wp, LPARAM lp) {
    if (under == Handle()) {
      int32_t id = StoredPointerId(Owner().Record().mouse_pointer);
      if (hit == HTCLIENT && id) {
        SetCursor(LoadCursorW(nullptr, MAKEINTRESOURCEW(id)));
        return TRUE;
      }
      return Default(msg, wp, lp);
    }
    UnitControl* c = UnitControlOf(under);
    if (!c || &c->Owner().Window() != &Owner().Window()) return FALSE;
    if (hit == HTERROR || hit == HTNOWHERE) return FALSE;
    if (int32_t id = StoredPointerId(c->Owner().Record().mouse_pointer)) {
      SetCursor(LoadCursorW(nullptr, MAKEINTRESOURCEW(id)));
      return TRUE;
    }
    if (hit == HTCLIENT) {
      if (auto cursor = reinterpret_cast<HCURSOR>(GetClassLongPtrW(under, GCLP_HCURSOR))) {
        SetCursor(cursor);
        return TRUE;
      }
    }
    return FALSE;
  }

  WindowUnit& window_unit_;
  SolidBrush background_;
  UnitFont font_{std::string()};
  HFONT window_font_ = nullptr;
  std::wstring class_name_;
  HICON large_icon_ = nullptr;
  HICON small_icon_ = nullptr;
};
}  // namespace

std::unique_ptr<UnitControl> CreateWindowControl(Unit& unit, HWND window) {
  return CreateKindControl<WindowUnit, WindowControl>(unit, window);
}

void MoveFocusInTabSequence(WindowObject& window, size_t from, bool forward) {
  std::optional<size_t> to = NextInTabSequence(window, from, forward);
  if (!to) return;
  if (UnitControl* c = ControlOf(window.UnitAt(*to))) SetFocus(c->Handle());
}

void RequestWindowClose(WindowObject& window) {
  UnitControl* c = ControlOf(window.OwnUnit());
  if (!c) return;
  c->RaiseEvent(kCloseAsked);
  c->RaiseEvent(kMayEnd);
  // This runtime's routines give no result, so none can keep the window
  // open; the window is fetched again in case a routine closed it already.
  if ((c = ControlOf(window.OwnUnit()))) DestroyWindow(c->Handle());
}

void ReleaseRuntimeOwnerWindow() {
  if (owner_window && IsWindow(owner_window)) DestroyWindow(owner_window);
  owner_window = nullptr;
}
