// GroupBox: a system group-box button that fills its whole area with its
// background before the system draws the frame and caption; a container.
#include "form_runtime/win32/gbk_text_win32.h"
#include "form_units/group_box.h"
#include "form_units/unit_control_win32.h"
#include "form_units/unit_drawing_win32.h"

namespace {
DWORD CaptionAlignment(int32_t code) {
  if (code == 1) return BS_CENTER;
  if (code == 2) return BS_RIGHT;
  return BS_LEFT;
}

class GroupBoxControl final : public UnitControl {
 public:
  explicit GroupBoxControl(GroupBox& box)
      : UnitControl(box), box_(box), background_(ResolvedColour(box.Settings().background_colour)),
        font_(box.Settings().font) {}

  bool Create(HWND window) {
    const GroupBoxSettings& s = box_.Settings();
    if (!CreateSystemControl(L"BUTTON", UnitChildStyle(box_) | BS_GROUPBOX | CaptionAlignment(s.caption_alignment), 0,
                             window, StoredRect(box_), WideFromGbk(s.caption), UnitChildId(box_)))
      return false;
    SendMessageW(Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(font_.Get()), FALSE);
    return true;
  }

  // The system draws the caption with the colours its container gives it.
  bool OnNotification(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override {
    if (msg != WM_CTLCOLORSTATIC && msg != WM_CTLCOLORBTN) return false;
    result = ControlColours(reinterpret_cast<HDC>(wp), box_.Settings().text_colour, box_.Settings().background_colour,
                            background_);
    return true;
  }

 protected:
  LRESULT OnMessage(UINT msg, WPARAM wp, LPARAM lp) override {
    if (msg == WM_PAINT) FillUpdateArea();
    if (msg == WM_PRINTCLIENT) FillArea(reinterpret_cast<HDC>(wp));
    return Default(msg, wp, lp);
  }

 private:
  void FillUpdateArea() {
    HRGN update = CreateRectRgn(0, 0, 0, 0);
    if (GetUpdateRgn(Handle(), update, FALSE) > NULLREGION) {
      // The units inside paint their own areas; leaving them out keeps the
      // fill from showing through until they do.
      HDC dc = GetDCEx(Handle(), nullptr, DCX_CACHE | DCX_CLIPCHILDREN | DCX_CLIPSIBLINGS);
      SelectClipRgn(dc, update);
      FillArea(dc);
      ReleaseDC(Handle(), dc);
    }
    DeleteObject(update);
  }

  void FillArea(HDC dc) {
    RECT r;
    GetClientRect(Handle(), &r);
    FillRect(dc, &r, background_.Get());
  }

  GroupBox& box_;
  SolidBrush background_;
  UnitFont font_;
};
}  // namespace

std::unique_ptr<UnitControl> CreateGroupBoxControl(Unit& unit, HWND window) {
  return CreateKindControl<GroupBox, GroupBoxControl>(unit, window);
}
