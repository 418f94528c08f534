// EditBox: a system edit control whose single line sits vertically centred,
// with the strips above and below it counting as frame.
#include <windowsx.h>

#include "form_runtime/unit_events.h"
#include "form_runtime/win32/gbk_text_win32.h"
#include "form_units/edit_box.h"
#include "form_units/unit_control_win32.h"
#include "form_units/unit_drawing_win32.h"

namespace {
using common_event::kGotFocus, common_event::kLostFocus;

// One CJK ideograph measures the minimum height; "W" the line.
constexpr wchar_t kIdeograph[] = L"\u4e2d";
constexpr wchar_t kLineSample[] = L"W";

DWORD EditStyle(const EditBoxSettings& s) {
  DWORD style = ES_AUTOHSCROLL;
  if (s.multi_line) style |= ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN;
  if (s.alignment == 1) style |= ES_CENTER;
  if (s.alignment == 2) style |= ES_RIGHT;
  if (!s.hide_selection) style |= ES_NOHIDESEL;
  if (s.input_mode == 1) style |= ES_READONLY;
  if (s.input_mode == 2) style |= ES_PASSWORD;
  return style;
}

class EditBoxControl final : public UnitControl {
 public:
  explicit EditBoxControl(EditBox& box)
      : UnitControl(box), box_(box), background_(ResolvedColour(box.Settings().background_colour)),
        font_(box.Settings().font) {}

  bool Create(HWND window) {
    const EditBoxSettings& s = box_.Settings();
    FrameStyles frame = BorderStyles(s.border);
    if (!CreateSystemControl(L"EDIT", UnitChildStyle(box_) | EditStyle(s) | frame.style, frame.ex_style, window,
                             StoredRect(box_), WideFromGbk(box_.StoredContent()), UnitChildId(box_)))
      return false;
    HWND h = Handle();
    SendMessageW(h, WM_SETFONT, reinterpret_cast<WPARAM>(font_.Get()), FALSE);
    // 0 sets the system's own maximum, not a limit of 0.
    SendMessageW(h, EM_SETLIMITTEXT, WPARAM(s.maximum_length > 0 ? s.maximum_length : 0), 0);
    if (s.input_mode == 2) SendMessageW(h, EM_SETPASSWORDCHAR, WPARAM(s.password_character), 0);
    SendMessageW(h, EM_SETSEL, WPARAM(s.selection_start), LPARAM(s.selection_start + s.selection_length));
    SendMessageW(h, EM_SCROLLCARET, 0, 0);
    if (!s.multi_line) {
      RaiseToMinimumHeight();
      line_height_ = TextHeight(h, font_.Get(), kLineSample);
      // The frame is worked out again now that the line's height is known.
      SetWindowPos(h, nullptr, 0, 0, 0, 0,
                   SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    return true;
  }

  bool OnNotification(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override {
    switch (msg) {
      case WM_COMMAND:
        switch (HIWORD(wp)) {
          case EN_CHANGE: box_.ControlTextChanged(); break;
          case EN_SETFOCUS: RaiseEvent(kGotFocus); break;
          case EN_KILLFOCUS: RaiseEvent(kLostFocus); break;
          default: return false;
        }
        result = 0;
        return true;
      case WM_CTLCOLOREDIT:
      case WM_CTLCOLORSTATIC:  // a read-only or disabled box asks for the static colours
        result = ControlColours(reinterpret_cast<HDC>(wp), box_.Settings().text_colour,
                                box_.Settings().background_colour, background_);
        return true;
    }
    return false;
  }

 protected:
  LRESULT OnMessage(UINT msg, WPARAM wp, LPARAM lp) override {
    if (!box_.Settings().multi_line) {
      switch (msg) {
        case WM_NCCALCSIZE: return OnCalcSize(wp, lp);
        case WM_NCHITTEST: return OnHitTest(lp);
        case WM_NCPAINT: PaintStrips(); break;
      }
    }
    if (msg == WM_NCPAINT) return PaintNonClient(box_.Settings().border, wp, lp);
    return Default(msg, wp, lp);
  }

 private:
  // A box lower than one ideograph plus twice the system's edge grows to
  // exactly that; its position and width stay.
  void RaiseToMinimumHeight() {
    int minimum = TextHeight(Handle(), font_.Get(), kIdeograph) + 2 * GetSystemMetrics(SM_CYEDGE);
    UnitRect r = Bounds();
    if (r.height < minimum)
      SetWindowPos(Handle(), nullptr, 0, 0, r.width, minimum, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }

  // The system's frame first; then the text area inside it becomes one line
  // tall, at the inner top plus half the spare height.
  LRESULT OnCalcSize(WPARAM wp, LPARAM lp) {
    auto* rect = reinterpret_cast<RECT*>(lp);  // rgrc[0] when wp is TRUE
    RECT outer = *rect;
    LRESULT r = Default(WM_NCCALCSIZE, wp, lp);
    frame_ = {rect->left - outer.left, rect->top - outer.top, outer.right - rect->right, outer.bottom - rect->bottom};
    int inner_height = rect->bottom - rect->top;
    if (line_height_ > 0 && line_height_ <= inner_height) {
      rect->top += (inner_height - line_height_) / 2;
      rect->bottom = rect->top + line_height_;
    }
    return r;
  }

  // The strips count as frame: a press there neither moves the caret nor selects.
  LRESULT OnHitTest(LPARAM lp) {
    POINT pt{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
    RECT window, client;
    GetWindowRect(Handle(), &window);
    if (!PtInRect(&window, pt)) return HTNOWHERE;
    GetClientRect(Handle(), &client);
    MapWindowPoints(Handle(), HWND_DESKTOP, reinterpret_cast<POINT*>(&client), 2);
    return PtInRect(&client, pt) ? HTCLIENT : HTBORDER;
  }

  // The strips in the background colour; the frame's own drawing follows.
  void PaintStrips() {
    RECT window, client;
    GetWindowRect(Handle(), &window);
    GetClientRect(Handle(), &client);
    MapWindowPoints(Handle(), HWND_DESKTOP, reinterpret_cast<POINT*>(&client), 2);
    OffsetRect(&client, -window.left, -window.top);
    RECT inner{frame_.left, frame_.top, (window.right - window.left) - frame_.right,
               (window.bottom - window.top) - frame_.bottom};
    HDC dc = GetWindowDC(Handle());
    ExcludeClipRect(dc, client.left, client.top, client.right, client.bottom);
    FillRect(dc, &inner, background_.Get());
    ReleaseDC(Handle(), dc);
  }

  EditBox& box_;
  SolidBrush background_;
  UnitFont font_;
  int line_height_ = 0;
  RECT frame_{};  // the system frame's width on each side
};
}  // namespace

std::unique_ptr<UnitControl> CreateEditBoxControl(Unit& unit, HWND window) {
  return CreateKindControl<EditBox, EditBoxControl>(unit, window);
}
