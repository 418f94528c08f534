// The drawing kit the kinds' Win32 halves share: a stored colour as the
// system takes it, a brush and a font that free themselves, the colours a
// system control asks its unit for, the height of a text in a font, and the
// frames of the border codes, with the one frame the system does not draw
// itself (code 5's one-pixel black line).
#pragma once
#include <windows.h>

#include <cstdint>
#include <string>

// Colours are 0x00BBGGRR like COLORREF; the default stands for the button face.
COLORREF ResolvedColour(uint32_t colour);

class SolidBrush {
 public:
  explicit SolidBrush(COLORREF c = 0) : brush_(CreateSolidBrush(c)) {}
  ~SolidBrush() { DeleteObject(brush_); }
  SolidBrush(const SolidBrush&) = delete;
  SolidBrush& operator=(const SolidBrush&) = delete;
  HBRUSH Get() const { return brush_; }

 private:
  HBRUSH brush_;
};

// The answer to a system control's WM_CTLCOLOR* question: the stored text
// and background colours set into `dc`, and the background brush.
LRESULT ControlColours(HDC dc, uint32_t text_colour, uint32_t background_colour, const SolidBrush& background);

// A unit's font: the stored description made with the default character set
// and proof quality, else the system's default GUI font (never deleted).
class UnitFont {
 public:
  explicit UnitFont(const std::string& font_setting);
  ~UnitFont();
  UnitFont(const UnitFont&) = delete;
  UnitFont& operator=(const UnitFont&) = delete;
  HFONT Get() const { return font_; }

 private:
  HFONT font_;
  bool owned_ = false;
};

// The height of `text` in `font` as the system measures it.
int TextHeight(HWND hwnd, HFONT font, const wchar_t* text);

// The frame of border codes 0 to 5 shared by Label, EditBox, PicBox and
// HyperLinker: none, sunken edge, raised dialog frame, thin etched edge,
// sunken inside raised, one-pixel black line. Unknown codes give none.
struct FrameStyles {
  DWORD style = 0, ex_style = 0;
};
FrameStyles BorderStyles(int32_t code);

// Draws border code 5's line black over the non-client area that the system
// has just painted: the system's own thin border takes the scheme's
// window-frame colour, black only in the classic scheme. Other codes draw
// nothing.
void DrawBorderOverFrame(HWND hwnd, int32_t border_code);
