/*
 * Turns stored unit settings into GDI colours, fonts and frame bits. Text and background colours
 * pass through ResolvedColour before they reach a device context. Border code 5 takes two steps:
 * BorderStyles reserves the frame with WS_BORDER, and DrawBorderOverFrame later paints over it, so
 * both must test the same code.
 */
#include "form_units/unit_drawing_win32.h"

#include "form_runtime/win32/gbk_text_win32.h"
#include "form_units/font_description.h"
#include "form_units/settings_reader.h"

namespace {
constexpr int32_t kThinBlackBorder = 5;
}  // namespace

COLORREF ResolvedColour(uint32_t colour) {
  if (colour == kDefaultColour) return GetSysColor(COLOR_BTNFACE);
  // COLORREF needs a zero top byte: 0xFF112233 becomes 0x00112233.
  return COLORREF(colour & 0x00FFFFFFu);
}

LRESULT ControlColours(HDC dc, uint32_t text_colour, uint32_t background_colour, const SolidBrush& background) {
  SetTextColor(dc, ResolvedColour(text_colour));
  SetBkColor(dc, ResolvedColour(background_colour));
  return reinterpret_cast<LRESULT>(background.Get());
}

UnitFont::UnitFont(const std::string& font_setting) {
  if (std::optional<FontDescription> d = ReadFontDescription(font_setting)) {
    std::wstring face = WideFromGbk(d->face);
    font_ = CreateFontW(d->height, 0, 0, 0, d->weight, d->italic, d->underline, d->strike_out, DEFAULT_CHARSET,
                        OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, PROOF_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                        face.c_str());
    owned_ = font_ != nullptr;
  }
  // Covers both an unreadable setting and a failed CreateFontW; owned_ stays false, so the
  // destructor spares the stock font.
  if (!owned_) font_ = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

UnitFont::~UnitFont() {
  if (owned_) DeleteObject(font_);
}

int TextHeight(HWND hwnd, HFONT font, const wchar_t* text) {
  HDC dc = GetDC(hwnd);
  HGDIOBJ old = SelectObject(dc, font);
  SIZE s{};
  GetTextExtentPoint32W(dc, text, int(wcslen(text)), &s);
  // The caller's font must leave the DC before the release.
  SelectObject(dc, old);
  ReleaseDC(hwnd, dc);
  return s.cy;
}

FrameStyles BorderStyles(int32_t code) {
  switch (code) {
    case 1: return {0, WS_EX_CLIENTEDGE};
    case 2: return {0, WS_EX_DLGMODALFRAME};
    case 3: return {0, WS_EX_STATICEDGE};
    case 4: return {0, WS_EX_CLIENTEDGE | WS_EX_DLGMODALFRAME};
    case kThinBlackBorder: return {WS_BORDER, 0};
    default: return {};
  }
}

void DrawBorderOverFrame(HWND hwnd, int32_t border_code) {
  if (border_code != kThinBlackBorder) return;
  RECT w;
  GetWindowRect(hwnd, &w);
  // A window DC counts from the window's own corner: (100, 50, 300, 90) becomes (0, 0, 200, 40).
  OffsetRect(&w, -w.left, -w.top);
  HDC dc = GetWindowDC(hwnd);
  FrameRect(dc, &w, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  ReleaseDC(hwnd, dc);
}
