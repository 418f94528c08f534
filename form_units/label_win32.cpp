// Label: a window that draws its caption in one line over its background,
// painting only what needs it and erasing nothing first.
#include "form_runtime/win32/gbk_text_win32.h"
#include "form_units/label.h"
#include "form_units/unit_control_win32.h"
#include "form_units/unit_drawing_win32.h"

namespace {
// The redraw styles repaint the whole label on a resize, because a centred or right-aligned
// caption moves with the width.
const UnitControl::OwnClass kLabelClass{L"FormLabel", IDC_ARROW, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW};

// Codes other than 1 and 2 leave the caption at the left or top, whose flags are zero. Vertical
// alignment works only together with DT_SINGLELINE, so a wrapped caption returns before it is
// looked at.
UINT TextFormat(const LabelSettings& s) {
  UINT format = DT_NOCLIP;  // the clip region cuts a wide caption, the format never does
  if (s.horizontal_alignment == 1) format |= DT_CENTER;
  if (s.horizontal_alignment == 2) format |= DT_RIGHT;
  if (s.word_wrap) return format | DT_WORDBREAK;
  format |= DT_SINGLELINE;
  if (s.vertical_alignment == 1) format |= DT_VCENTER;
  if (s.vertical_alignment == 2) format |= DT_BOTTOM;
  return format;
}

class LabelControl final : public UnitControl {
 public:
  // The brush and font are made once from the settings, while the caption and text colour are
  // looked up at each paint.
  explicit LabelControl(Label& label)
      : UnitControl(label), label_(label), background_(ResolvedColour(label.Settings().background_colour)),
        font_(label.Settings().font) {}

  bool Create(HWND window) {
    FrameStyles frame = BorderStyles(label_.Settings().border);
    return CreateOwnWindow(kLabelClass, UnitChildStyle(label_) | frame.style, frame.ex_style, window,
                           StoredRect(label_), WideFromGbk(label_.Caption()), UnitChildId(label_));
  }

 protected:
  LRESULT OnMessage(UINT msg, WPARAM wp, LPARAM lp) override {
    if (msg == WM_PAINT) {
      Paint();
      return 0;
    }
    if (msg == WM_GETFONT) return reinterpret_cast<LRESULT>(font_.Get());
    if (msg == WM_NCPAINT) return PaintNonClient(label_.Settings().border, wp, lp);
    return Default(msg, wp, lp);
  }

 private:
  void Paint() {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(Handle(), &ps);
    // BeginPaint and EndPaint run even when there is nothing to draw, since they validate the
    // update region; without them WM_PAINT would keep coming.
    if (!IsRectEmpty(&ps.rcPaint)) Draw(dc, ps.rcPaint);
    EndPaint(Handle(), &ps);
  }

  void Draw(HDC dc, const RECT& repaint) {
    // The inner area: the client area lies inside the system's frame already.
    RECT inner;
    GetClientRect(Handle(), &inner);
    RECT area;
    // An empty overlap leaves before SaveDC, so each saved state meets its RestoreDC.
    if (!IntersectRect(&area, &repaint, &inner)) return;
    int saved = SaveDC(dc);
    // With DT_NOCLIP in the format, this clip is what keeps a long caption inside the area being
    // repainted.
    IntersectClipRect(dc, area.left, area.top, area.right, area.bottom);
    FillRect(dc, &area, background_.Get());
    const std::string& caption = label_.Caption();
    if (!caption.empty()) {
      std::wstring text = WideFromGbk(caption);
      HGDIOBJ old_font = SelectObject(dc, font_.Get());
      SetBkMode(dc, TRANSPARENT);
      SetTextColor(dc, ResolvedColour(label_.Settings().text_colour));
      // The text is laid out in the whole inner area, not the repainted part, so a partial repaint
      // puts each character where it already stood.
      DrawTextW(dc, text.c_str(), int(text.size()), &inner, TextFormat(label_.Settings()));
      SelectObject(dc, old_font);
    }
    RestoreDC(dc, saved);
  }

  Label& label_;
  SolidBrush background_;
  UnitFont font_;
};
}  // namespace

std::unique_ptr<UnitControl> CreateLabelControl(Unit& unit, HWND window) {
  return CreateKindControl<Label, LabelControl>(unit, window);
}
