// ShapeBox: a window that draws an outline inside its area over its
// background; a container.
#include <algorithm>

#include "form_units/settings_reader.h"
#include "form_units/shape_box.h"
#include "form_units/unit_control_win32.h"
#include "form_units/unit_drawing_win32.h"

namespace {
// The outline is computed from the client size, so any change of width or height has to repaint
// the whole window; the two redraw styles ask for that.
const UnitControl::OwnClass kShapeBoxClass{L"FormShapeBox", IDC_ARROW, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW};

// GDI draws the dashed and dotted styles only with a pen one unit wide, which PenWidth() ensures.
// Code 1 and unknown codes fall to the default, whose wide line stays within the shape's bounds.
int PenStyle(int32_t line_style) {
  switch (line_style) {
    case 0: return PS_NULL;
    case 2: return PS_DASH;
    case 3: return PS_DOT;
    case 4: return PS_DASHDOT;
    case 5: return PS_DASHDOTDOT;
    default: return PS_INSIDEFRAME;  // solid, inside the outline
  }
}

// The square shapes use the centred square of the shorter side.
RECT Outline(int32_t shape, RECT r) {
  // A 100 x 60 area gives side 60 and left (100 - 60) / 2 = 20, so the square is {20, 0, 80, 60}.
  if (shape == 1 || shape == 3 || shape == 5) {
    int side = std::min(r.right - r.left, r.bottom - r.top);
    int left = r.left + (r.right - r.left - side) / 2, top = r.top + (r.bottom - r.top - side) / 2;
    return {left, top, left + side, top + side};
  }
  return r;
}

void DrawShape(HDC dc, int32_t shape, const RECT& o) {
  // The rounding is a quarter of the shorter side: 15 for a 100 x 60 outline.
  int corner = std::min(o.right - o.left, o.bottom - o.top) / 4;
  switch (shape) {
    case 2:
    case 3: Ellipse(dc, o.left, o.top, o.right, o.bottom); break;
    case 4:
    case 5: RoundRect(dc, o.left, o.top, o.right, o.bottom, corner, corner); break;
    // Shapes 6 and 7 are single lines along the outline's top and left edges, so the selected
    // brush plays no part in them.
    case 6:
      MoveToEx(dc, o.left, o.top, nullptr);
      LineTo(dc, o.right, o.top);
      break;
    case 7:
      MoveToEx(dc, o.left, o.top, nullptr);
      LineTo(dc, o.left, o.bottom);
      break;
    default: Rectangle(dc, o.left, o.top, o.right, o.bottom); break;
  }
}

class ShapeBoxControl final : public UnitControl {
 public:
  explicit ShapeBoxControl(ShapeBox& box)
      : UnitControl(box), box_(box), background_(ResolvedColour(box.Settings().background_colour)) {}

  bool Create(HWND window) {
    return CreateOwnWindow(kShapeBoxClass, UnitChildStyle(box_), 0, window, StoredRect(box_), L"", UnitChildId(box_));
  }

 protected:
  LRESULT OnMessage(UINT msg, WPARAM wp, LPARAM lp) override {
    if (msg == WM_PAINT) {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(Handle(), &ps);
      // Even with nothing to draw, BeginPaint and EndPaint must both run: they validate the
      // window, and without that WM_PAINT would keep coming.
      if (!IsRectEmpty(&ps.rcPaint)) Draw(dc, ps.rcPaint);
      EndPaint(Handle(), &ps);
      return 0;
    }
    return Default(msg, wp, lp);
  }

 private:
  void Draw(HDC dc, const RECT& repaint) {
    const ShapeBoxSettings& s = box_.Settings();
    // Only the invalid part is filled, but the outline below is computed from the full client
    // area, so a partial repaint lines up with what is already on screen.
    FillRect(dc, &repaint, background_.Get());
    RECT client;
    GetClientRect(Handle(), &client);
    RECT outline = Outline(s.shape, client);
    HPEN pen = CreatePen(PenStyle(s.line_style), box_.PenWidth(), ResolvedColour(s.line_colour));
    // The default colour means no fill: the hollow stock brush lets the background show through.
    // Only the other case creates a brush, hence the same test before the delete at the end.
    HBRUSH fill = s.fill_colour == kDefaultColour ? static_cast<HBRUSH>(GetStockObject(NULL_BRUSH))
                                                  : CreateSolidBrush(ResolvedColour(s.fill_colour));
    // Drawn before the main outline, which therefore covers it wherever the two overlap.
    if (s.effect_3d == 1 || s.effect_3d == 2) {
      // The second outline, one pixel up and to the left: white raised, black sunken.
      HPEN edge = CreatePen(PS_SOLID, 1, s.effect_3d == 1 ? RGB(255, 255, 255) : RGB(0, 0, 0));
      HGDIOBJ old_pen = SelectObject(dc, edge);
      HGDIOBJ old_brush = SelectObject(dc, GetStockObject(NULL_BRUSH));
      RECT up = outline;
      OffsetRect(&up, -1, -1);
      DrawShape(dc, s.shape, up);
      SelectObject(dc, old_brush);
      SelectObject(dc, old_pen);
      DeleteObject(edge);
    }
    HGDIOBJ old_pen = SelectObject(dc, pen);
    HGDIOBJ old_brush = SelectObject(dc, fill);
    DrawShape(dc, s.shape, outline);
    // The old objects go back first, because a pen or brush must not be deleted while it is
    // selected into a device context.
    SelectObject(dc, old_brush);
    SelectObject(dc, old_pen);
    DeleteObject(pen);
    if (s.fill_colour != kDefaultColour) DeleteObject(fill);
  }

  ShapeBox& box_;
  SolidBrush background_;
};
}  // namespace

std::unique_ptr<UnitControl> CreateShapeBoxControl(Unit& unit, HWND window) {
  return CreateKindControl<ShapeBox, ShapeBoxControl>(unit, window);
}
