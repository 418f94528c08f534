#include "form_units/unit_control_win32.h"

#include <unordered_map>

#include "form_runtime/message_loop.h"
#include "form_runtime/win32/gbk_text_win32.h"
#include "form_runtime/window_object.h"
#include "form_units/support_library.h"
#include "form_units/unit_drawing_win32.h"

namespace {
// Which unit's control each window belongs to: the unit's own window and the
// windows the system made inside it. Every message to a unit's window looks
// its control up here, so the table is the process's own; a window property
// would be asked of the window system at each message (under Wine a round
// trip to its server, some 5 microseconds, hundreds of times at start-up).
// Only the GUI thread makes, destroys and looks up these windows. Never
// destroyed: a unit that outlives the process's static objects at its exit
// still finds the table when its control lets go.
std::unordered_map<HWND, UnitControl*>& Controls() {
  static auto* controls = new std::unordered_map<HWND, UnitControl*>;
  return *controls;
}

UnitControl* ControlFor(HWND hwnd) {
  auto found = Controls().find(hwnd);
  return found == Controls().end() ? nullptr : found->second;
}

HINSTANCE Instance() { return GetModuleHandleW(nullptr); }

bool RegisterOwnClass(const wchar_t* name, LPCWSTR cursor, UINT style, WNDPROC proc) {
  WNDCLASSEXW existing{};
  existing.cbSize = sizeof existing;
  if (GetClassInfoExW(Instance(), name, &existing)) return true;
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.style = style;
  wc.lpfnWndProc = proc;
  wc.hInstance = Instance();
  wc.hCursor = LoadCursorW(nullptr, cursor);
  // No class brush: every kind fills its own background, so nothing is
  // erased before it paints.
  wc.hbrBackground = nullptr;
  wc.lpszClassName = name;
  return RegisterClassExW(&wc) != 0;
}

// The child that a container's notification is about.
HWND NotifyingChild(HWND container, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_COMMAND:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
      return reinterpret_cast<HWND>(lp);
    case WM_NOTIFY:
      return lp ? reinterpret_cast<const NMHDR*>(lp)->hwndFrom : nullptr;
    case WM_DRAWITEM: {
      auto* d = reinterpret_cast<const DRAWITEMSTRUCT*>(lp);
      return d && d->CtlType != ODT_MENU ? d->hwndItem : nullptr;
    }
    case WM_MEASUREITEM: {
      auto* m = reinterpret_cast<const MEASUREITEMSTRUCT*>(lp);
      return m && m->CtlType != ODT_MENU ? GetDlgItem(container, int(m->CtlID)) : nullptr;
    }
    case WM_COMPAREITEM:
      return lp ? reinterpret_cast<const COMPAREITEMSTRUCT*>(lp)->hwndItem : nullptr;
    case WM_DELETEITEM:
      return lp ? reinterpret_cast<const DELETEITEMSTRUCT*>(lp)->hwndItem : nullptr;
    default:
      return nullptr;
  }
}
}  // namespace

UnitControl::~UnitControl() { Detach(); }

void UnitControl::Attach(HWND hwnd) {
  hwnd_ = hwnd;
  Controls()[hwnd] = this;
}

void UnitControl::AdoptInnerWindow(HWND inner) {
  if (!inner || inner == hwnd_) return;
  Controls()[inner] = this;
  inner_.push_back(inner);
}

void UnitControl::Detach() {
  for (HWND inner : inner_)
    if (ControlFor(inner) == this) Controls().erase(inner);
  inner_.clear();
  if (!hwnd_) return;
  // The system control's own procedure again, unless another took our place.
  if (system_proc_ && IsWindow(hwnd_) &&
      GetWindowLongPtrW(hwnd_, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(&SubclassProc))
    SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(system_proc_));
  if (ControlFor(hwnd_) == this) Controls().erase(hwnd_);
  system_proc_ = nullptr;
  hwnd_ = nullptr;
}

LRESULT UnitControl::PaintNonClient(int32_t border_code, WPARAM wp, LPARAM lp) {
  LRESULT r = Default(WM_NCPAINT, wp, lp);
  DrawBorderOverFrame(hwnd_, border_code);
  return r;
}

HWND UnitControl::LetGo() {
  HWND h = hwnd_;
  Detach();
  return h;
}

bool UnitControl::CreateOwnWindow(const OwnClass& cls, DWORD style, DWORD ex_style, HWND parent, const UnitRect& r,
                                  const std::wstring& text, HMENU id) {
  if (!RegisterOwnClass(cls.name, cls.cursor, cls.style, OwnClassProc)) return false;
  // The procedure takes this object from the creation parameters, so the
  // kind sees every message from WM_NCCREATE on.
  HWND hwnd = CreateWindowExW(ex_style, cls.name, text.c_str(), style, r.left, r.top, r.width, r.height, parent, id,
                              Instance(), this);
  return hwnd != nullptr;
}

bool UnitControl::CreateSystemControl(const wchar_t* cls, DWORD style, DWORD ex_style, HWND parent,
                                      const UnitRect& r, const std::wstring& text, HMENU id) {
  HWND hwnd = CreateWindowExW(ex_style, cls, text.c_str(), style, r.left, r.top, r.width, r.height, parent, id,
                              Instance(), nullptr);
  if (!hwnd) return false;
  Attach(hwnd);
  // Subclassed by its window procedure: ours sees each message first and
  // passes on what the kind leaves to the control's own.
  system_proc_ = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&SubclassProc)));
  if (!system_proc_) {
    Controls().erase(hwnd);
    DestroyWindow(hwnd);
    hwnd_ = nullptr;
    return false;
  }
  return true;
}

LRESULT UnitControl::Default(UINT msg, WPARAM wp, LPARAM lp) {
  if (system_proc_) return CallWindowProcW(system_proc_, hwnd_, msg, wp, lp);
  return DefWindowProcW(hwnd_, msg, wp, lp);
}

LRESULT CALLBACK UnitControl::OwnClassProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_NCCREATE) {
    auto* self = static_cast<UnitControl*>(reinterpret_cast<CREATESTRUCTW*>(lp)->lpCreateParams);
    if (self) self->Attach(hwnd);
  }
  UnitControl* control = ControlFor(hwnd);
  // Before WM_NCCREATE (a top-level window's WM_GETMINMAXINFO) and after the
  // unit let go, the window is nobody's.
  if (!control || control->hwnd_ != hwnd) return DefWindowProcW(hwnd, msg, wp, lp);
  return Route(control, msg, wp, lp);
}

LRESULT CALLBACK UnitControl::SubclassProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  UnitControl* control = ControlFor(hwnd);
  if (control && control->hwnd_ == hwnd && control->system_proc_) return Route(control, msg, wp, lp);
  // A control that let go of its window restores the system's procedure;
  // should a message still come this way, it goes to that of the class.
  return CallWindowProcW(reinterpret_cast<WNDPROC>(GetClassLongPtrW(hwnd, GCLP_WNDPROC)), hwnd, msg, wp, lp);
}

LRESULT UnitControl::Route(UnitControl* control, UINT msg, WPARAM wp, LPARAM lp) {
  LRESULT result = 0;
  if (control->ForwardToChild(msg, wp, lp, result)) return result;
  if (msg != WM_NCDESTROY) return control->OnMessage(msg, wp, lp);

  // The window is gone: the system's own clean-up first, then the unit loses
  // its control. The window's own record ends last, after all its units,
  // and its final clean-up lets the message loop end.
  LRESULT r = control->Default(msg, wp, lp);
  control->Detach();
  Unit& unit = control->Owner();
  WindowObject& window = unit.Window();
  bool own_record = unit.Entry() == 0;
  unit.ControlDestroyed();  // deletes `control`
  if (own_record) WindowDestroyed(window);
  return r;
}

bool UnitControl::ForwardToChild(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
  HWND child = NotifyingChild(hwnd_, msg, wp, lp);
  if (!child) return false;
  UnitControl* c = UnitControlOf(child);
  // A window inside this very unit (a combo box's field) is the system
  // control's own business.
  if (!c || c == this) return false;
  return c->OnNotification(msg, wp, lp, result);
}

void UnitControl::RaiseEvent(int32_t index) {
  RaiseUnitEvent(unit_.WindowId(), unit_.Entry() == 0 ? 0 : unit_.Id(), index);
}

std::string UnitControl::Text() {
  if (!hwnd_) return {};
  int n = GetWindowTextLengthW(hwnd_);
  if (n <= 0) return {};
  std::wstring w(size_t(n) + 1, L'\0');
  int got = GetWindowTextW(hwnd_, w.data(), n + 1);
  w.resize(size_t(got > 0 ? got : 0));
  return GbkFromWide(w);
}

void UnitControl::SetText(std::string_view gbk) {
  if (hwnd_) SetWindowTextW(hwnd_, WideFromGbk(gbk).c_str());
}

void UnitControl::Invalidate() {
  if (hwnd_) InvalidateRect(hwnd_, nullptr, FALSE);
}

UnitRect UnitControl::Bounds() {
  RECT r{};
  if (!hwnd_ || !GetWindowRect(hwnd_, &r)) return {};
  HWND parent = (GetWindowLongPtrW(hwnd_, GWL_STYLE) & WS_CHILD) ? GetParent(hwnd_) : nullptr;
  if (parent) MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&r), 2);
  return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

bool UnitControl::Visible() { return hwnd_ && (GetWindowLongPtrW(hwnd_, GWL_STYLE) & WS_VISIBLE) != 0; }
bool UnitControl::Enabled() { return hwnd_ && IsWindowEnabled(hwnd_); }

void UnitControl::Move(const UnitRect& r) {
  if (hwnd_) MoveWindow(hwnd_, r.left, r.top, r.width, r.height, TRUE);
}

void UnitControl::Show(bool visible) {
  if (hwnd_) ShowWindow(hwnd_, visible ? SW_SHOWNA : SW_HIDE);
}

void UnitControl::Enable(bool enabled) {
  if (hwnd_) EnableWindow(hwnd_, enabled);
}

UnitControl* UnitControlOf(HWND hwnd) {
  while (hwnd) {
    if (UnitControl* c = ControlFor(hwnd)) return c;
    if (!(GetWindowLongPtrW(hwnd, GWL_STYLE) & WS_CHILD)) return nullptr;
    hwnd = GetParent(hwnd);
  }
  return nullptr;
}

DWORD UnitChildStyle(const Unit& unit) {
  uint32_t flags = unit.Record().flags;
  DWORD style = WS_CHILD | WS_CLIPSIBLINGS;
  if (flags & kUnitDisabled) style |= WS_DISABLED;
  if (flags & kUnitTabStop) style |= WS_TABSTOP;
  return style;
}

HMENU UnitChildId(const Unit& unit) { return reinterpret_cast<HMENU>(static_cast<UINT_PTR>(unit.Entry())); }

UnitRect StoredRect(const Unit& unit) {
  const UnitRecord& r = unit.Record();
  return {r.left, r.top, r.width, r.height};
}
