// PicBox: a window that draws its decoded picture over its background.
#include "form_units/pic_box.h"
#include "form_units/unit_control_win32.h"
#include "form_units/unit_drawing_win32.h"

namespace {
const UnitControl::OwnClass kPicBoxClass{L"FormPicBox", IDC_ARROW, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW};

class PicBoxControl final : public UnitControl {
 public:
  explicit PicBoxControl(PicBox& box)
      : UnitControl(box), box_(box), background_colour_(ResolvedColour(box.Settings().background_colour)),
        background_(background_colour_) {}

  bool Create(HWND window) {
    // Decoded once, here; painting only copies.
    box_.PreparePicture(background_colour_);
    FrameStyles frame = BorderStyles(box_.Settings().border);
    return CreateOwnWindow(kPicBoxClass, UnitChildStyle(box_) | frame.style, frame.ex_style, window,
                           StoredRect(box_), L"", UnitChildId(box_));
  }

 protected:
  LRESULT OnMessage(UINT msg, WPARAM wp, LPARAM lp) override {
    if (msg == WM_PAINT) {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(Handle(), &ps);
      Draw(dc);
      EndPaint(Handle(), &ps);
      return 0;
    }
    if (msg == WM_NCPAINT) return PaintNonClient(box_.Settings().border, wp, lp);
    return Default(msg, wp, lp);
  }

 private:
  void Draw(HDC dc) {
    RECT client;
    GetClientRect(Handle(), &client);
    FillRect(dc, &client, background_.Get());
    const DecodedPicture& p = box_.Picture();
    if (p.Empty()) return;
    PictureRect at = PlacePicture(box_.Settings().display_mode, client.right, client.bottom, p.width, p.height);
    BITMAPINFO bmi{};
    bmi.bmiHeader.biSize = sizeof bmi.bmiHeader;
    bmi.bmiHeader.biWidth = p.width;
    bmi.bmiHeader.biHeight = -p.height;  // rows top to bottom, as decoded
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    bmi.bmiHeader.biCompression = BI_RGB;
    // The device's own stretching (nearest pixel): a stretched or shrunk
    // picture keeps exact colours rather than a smoothing of them.
    StretchDIBits(dc, at.left, at.top, at.width, at.height, 0, 0, p.width, p.height, p.bgra.data(), &bmi,
                  DIB_RGB_COLORS, SRCCOPY);
  }

  PicBox& box_;
  COLORREF background_colour_;
  SolidBrush background_;
};
}  // namespace

std::unique_ptr<UnitControl> CreatePicBoxControl(Unit& unit, HWND window) {
  return CreateKindControl<PicBox, PicBoxControl>(unit, window);
}
