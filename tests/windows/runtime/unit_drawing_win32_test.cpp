// What the units draw, read back as pixels: the labels' frames and colours,
// the edit boxes' centred line and white strips, the diagram over the
// button face, the footer's rule, the group boxes' fill.
#include <doctest/doctest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "calculator/main_window_ids.h"
#include "form_units/pic_box.h"
#include "tests/support/definition_edits.h"
#include "tests/support/gbk.h"
#include "tests/support/main_window_table.h"
#include "tests/windows/runtime/win32_main_window.h"

namespace {
constexpr UnitId kPicture = ExpectedUnitId("图片框1");
const COLORREF kBlack = RGB(0, 0, 0), kWhite = RGB(255, 255, 255), kViolet = RGB(144, 0, 255);

COLORREF ButtonFace() { return GetSysColor(COLOR_BTNFACE); }

RECT Inset(RECT r, int by) {
  InflateRect(&r, -by, -by);
  return r;
}
int Area(const RECT& r) { return (r.right - r.left) * (r.bottom - r.top); }
RECT Row(int left, int right, int y) { return {left, y, right, y + 1}; }

// The height of `text` in the edit box's own font: "W" for the line, an
// ideograph for the minimum height.
int HeightIn(HWND edit, const wchar_t* text) {
  HDC dc = GetDC(edit);
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(edit, WM_GETFONT, 0, 0)));
  SIZE s{};
  GetTextExtentPoint32W(dc, text, int(wcslen(text)), &s);
  SelectObject(dc, old);
  ReleaseDC(edit, dc);
  return s.cy;
}
int LineHeight(HWND edit) { return HeightIn(edit, L"W"); }
int IdeographHeight(HWND edit) { return HeightIn(edit, L"\u4e2d"); }

// The edit's client area in its own window's coordinates.
RECT ClientInWindow(HWND h) {
  RECT w, c;
  GetWindowRect(h, &w);
  GetClientRect(h, &c);
  MapWindowPoints(h, HWND_DESKTOP, reinterpret_cast<POINT*>(&c), 2);
  OffsetRect(&c, -w.left, -w.top);
  return c;
}

LRESULT HitTest(HWND h, int x, int y) {
  RECT w;
  GetWindowRect(h, &w);
  return SendMessageW(h, WM_NCHITTEST, 0, MAKELPARAM(w.left + x, w.top + y));
}

void Click(int screen_x, int screen_y) {
  int cx = GetSystemMetrics(SM_CXSCREEN), cy = GetSystemMetrics(SM_CYSCREEN);
  INPUT in[3] = {};
  for (INPUT& i : in) {
    i.type = INPUT_MOUSE;
    i.mi.dx = LONG((screen_x * 65536 + cx / 2) / cx);
    i.mi.dy = LONG((screen_y * 65536 + cy / 2) / cy);
  }
  in[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  in[1].mi.dwFlags = MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_ABSOLUTE;
  in[2].mi.dwFlags = MOUSEEVENTF_LEFTUP | MOUSEEVENTF_ABSOLUTE;
  SendInput(3, in, sizeof(INPUT));
}
}  // namespace

TEST_CASE("a result label: the one-pixel black frame around the button face; a caption drawn inside it") {
  Win32MainWindow w;
  HWND label = w.Of(unit::kPictureWidth);
  RECT r = driver::RectIn(label, w.Top());
  Pixels p = CaptureClient(w.Top());
  INFO("corner " << ColourText(p.At(r.left, r.top)) << ", frame colour " << ColourText(GetSysColor(COLOR_WINDOWFRAME)));
  // The frame: every pixel of the outermost ring is black.
  int ring = Area(r) - Area(Inset(r, 1));
  CHECK(p.Count(r, kBlack) == ring);
  CHECK(p.Count(Inset(r, 1), ButtonFace()) == Area(Inset(r, 1)));  // empty: only the background

  w.WriteText(unit::kPictureWidth, property::kLabelCaption, "2214");
  p = CaptureClient(w.Top());
  CHECK(p.Count(r, kBlack) > ring);  // black text inside
  CHECK(p.Count(Row(r.left, r.right, r.top), kBlack) == r.right - r.left);  // the frame stays whole
  CHECK(p.Count(Row(r.left, r.right, r.bottom - 1), kBlack) == r.right - r.left);
}

TEST_CASE("the viewing distances are violet, without a frame") {
  Win32MainWindow w;
  for (uint32_t id : {unit::kNearDistance, unit::kFarDistance}) {
    INFO(std::to_string(id));
    HWND label = w.Of(id);
    RECT r = driver::RectIn(label, w.Top());
    Pixels p = CaptureClient(w.Top());
    CHECK(p.Count(r, kViolet) == 0);
    w.WriteText(id, property::kLabelCaption, "3.75");
    p = CaptureClient(w.Top());
    CHECK(p.Count(r, kViolet) > 10);
    CHECK(p.Count(r, kBlack) == 0);
    // No frame: the top and bottom rows are the background.
    CHECK(p.Count(Row(r.left, r.right, r.top), ButtonFace()) == r.right - r.left);
    CHECK(p.Count(Row(r.left, r.right, r.bottom - 1), ButtonFace()) == r.right - r.left);
  }
}

TEST_CASE("a caption wider than its label is cut at the label's edges, never wrapped") {
  Win32MainWindow w;
  HWND label = w.Of(unit::kNearDistance);  // 28 pixels wide, centred
  RECT r = driver::RectIn(label, w.Top());
  w.WriteText(unit::kNearDistance, property::kLabelCaption, "8888888888888888");
  Pixels p = CaptureClient(w.Top());
  CHECK(p.Count({r.left - 4, r.top, r.left, r.bottom}, kViolet) == 0);  // nothing left of it
  CHECK(p.Count({r.right, r.top, r.right + 4, r.bottom}, kViolet) == 0);
  // Both edges are reached: the text runs out over each side.
  CHECK(p.Count({r.left, r.top, r.left + 2, r.bottom}, kViolet) > 0);
  CHECK(p.Count({r.right - 2, r.top, r.right, r.bottom}, kViolet) > 0);
  // One line, centred on the height: the upper and lower quarters stay empty.
  CHECK(p.Count({r.left, r.top, r.right, r.top + 4}, kViolet) == 0);
  CHECK(p.Count({r.left, r.bottom - 4, r.right, r.bottom}, kViolet) == 0);
}

TEST_CASE("the edit boxes: 24 pixels, the line centred inside the frame, white strips counting as frame") {
  Win32MainWindow w;
  Pixels p = CaptureClient(w.Top());
  for (uint32_t id : {unit::kDiagonal, unit::kMinThrowRatio, unit::kMaxThrowRatio}) {
    INFO(std::to_string(id));
    HWND edit = w.Of(id);
    RECT outer = driver::RectIn(edit, w.Top());
    REQUIRE(outer.bottom - outer.top == 24);
    int edge = 2, inner = 24 - 2 * edge, line = LineHeight(edit);
    RECT client = ClientInWindow(edit);
    CHECK(client.bottom - client.top == line);
    CHECK(client.top == edge + (inner - line) / 2);
    CHECK(client.left == edge);
    // The strips above and below the line are white.
    RECT above{outer.left + edge, outer.top + edge, outer.right - edge, outer.top + client.top};
    RECT below{outer.left + edge, outer.top + client.bottom, outer.right - edge, outer.bottom - edge};
    CHECK(Area(above) > 0);
    CHECK(p.Count(above, kWhite) == Area(above));
    CHECK(p.Count(below, kWhite) == Area(below));
    // And count as frame for the mouse.
    CHECK(HitTest(edit, 30, edge) == HTBORDER);
    CHECK(HitTest(edit, 30, client.top - 1) == HTBORDER);
    CHECK(HitTest(edit, 30, client.bottom) == HTBORDER);
    CHECK(HitTest(edit, 30, client.top) == HTCLIENT);
    CHECK(HitTest(edit, 30, 0) == HTBORDER);
    CHECK(HitTest(edit, 30, 30) == HTNOWHERE);
  }
}

TEST_CASE("a press in a strip moves no caret; a press on the line does") {
  Win32MainWindow w;
  w.Activate();
  HWND edit = w.Of(unit::kDiagonal);
  SetFocus(edit);
  SendMessageW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"12345"));
  SendMessageW(edit, EM_SETSEL, 5, 5);
  RECT r;
  GetWindowRect(edit, &r);
  RECT client = ClientInWindow(edit);
  Click(r.left + 4, r.top + client.top - 1);
  w.Pump(100);
  CHECK(EditSelection(edit) == MAKELONG(5, 5));
  Click(r.left + 4, r.bottom - 3);
  w.Pump(100);
  CHECK(EditSelection(edit) == MAKELONG(5, 5));
  Click(r.left + 3, r.top + client.top + 2);
  w.Pump(100);
  CHECK(EditSelection(edit) == MAKELONG(0, 0));
}

TEST_CASE("a low single-line box grows to one ideograph plus two edges; a tall one keeps its height") {
  Win32MainWindow w(EditedMainWindowBlock([](WindowDefinition& d) {
                      RecordOf(d, unit::kDiagonal).height = 10;
                      RecordOf(d, unit::kMinThrowRatio).height = 40;
                      RecordOf(d, unit::kMaxThrowRatio).settings = SettingsBlock(EditBoxSettings{.multi_line = true});
                      RecordOf(d, unit::kMaxThrowRatio).height = 8;
                    }),
                    nullptr);
  HWND low = w.Of(unit::kDiagonal), tall = w.Of(unit::kMinThrowRatio), multi = w.Of(unit::kMaxThrowRatio);
  RECT r = driver::RectIn(low, w.Top());
  CHECK(r.bottom - r.top == IdeographHeight(low) + 2 * GetSystemMetrics(SM_CYEDGE));
  CHECK(r.left == 422);
  CHECK(r.top == 34);
  CHECK(r.right - r.left == 108);
  r = driver::RectIn(tall, w.Top());
  CHECK(r.bottom - r.top == 40);
  RECT client = ClientInWindow(tall);
  CHECK(client.top == 2 + (36 - LineHeight(tall)) / 2);
  r = driver::RectIn(multi, w.Top());
  CHECK(r.bottom - r.top == 8);
}

TEST_CASE("the diagram over the button face: every visible pixel as decoded and blended, the strips bare") {
  std::ifstream in(CALC_ASSETS_DIR "/frame_diagram.png", std::ios::binary);
  std::string png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  DecodedPicture expected = DecodePicture(png);
  REQUIRE(expected.width == 350);
  REQUIRE(expected.height == 296);
  BlendWithBackground(expected, ButtonFace());

  Win32MainWindow w;
  Pixels p = CaptureClient(w.Top());
  RECT box = driver::RectIn(w.Of(kPicture), w.Top());
  REQUIRE(box.left == 544);
  REQUIRE(box.top == 19);
  int mismatches = 0, transparent = 0;
  std::string first;
  for (int y = 0; y < expected.height; ++y) {
    for (int x = 0; x < expected.width && box.left + x < p.width; ++x) {
      const uint8_t* e = &expected.bgra[(size_t(y) * 350 + size_t(x)) * 4];
      COLORREF want = RGB(e[2], e[1], e[0]);
      COLORREF got = p.At(box.left + x, box.top + y);
      if (want == ButtonFace()) ++transparent;
      if (got != want && mismatches++ == 0)
        first = std::to_string(x) + "," + std::to_string(y) + ": " + ColourText(got) + " for " + ColourText(want);
    }
  }
  INFO("first mismatch at " << first);
  CHECK(mismatches == 0);
  CHECK(transparent > 350 * 296 / 2);  // most of the diagram is its transparent surroundings
  // The strips the diagram leaves: at the right as far as the client area
  // reaches, 2 rows at the bottom.
  RECT right{box.left + 350, box.top, p.width, box.top + 298};
  RECT bottom{box.left, box.top + 296, p.width, box.top + 298};
  CHECK(Area(right) > 0);
  CHECK(p.Count(right, ButtonFace()) == Area(right));
  CHECK(p.Count(bottom, ButtonFace()) == Area(bottom));
}

TEST_CASE("the footer's rule runs across the client area at y = 328; the rest is button face") {
  Win32MainWindow w;
  Pixels p = CaptureClient(w.Top());
  CHECK(p.Count(Row(0, p.width, 328), kBlack) == p.width);
  CHECK(p.Count(Row(0, p.width, 329), ButtonFace()) == p.width);
  CHECK(p.Count(Row(0, p.width, 327), ButtonFace()) == p.width);
  // The box's left and right sides lie outside the client area.
  CHECK(p.Count({0, 329, 1, p.height}, kBlack) == 0);
  CHECK(p.Count({p.width - 1, 329, p.width, p.height}, kBlack) == 0);
}

TEST_CASE("group boxes fill their area with the button face; edit boxes and lists are white") {
  Win32MainWindow w;
  HideCaret(nullptr);  // the focused box's caret is no part of its background
  Pixels p = CaptureClient(w.Top());
  // Inside 分组框1 below its last row of units, and inside 分组框2 between its rows.
  CHECK(p.Count({300, 182, 500, 192}, ButtonFace()) == 200 * 10);
  CHECK(p.Count({20, 258, 80, 270}, ButtonFace()) == 60 * 12);
  // Every edit box's text area is white when empty.
  for (uint32_t id : {unit::kDiagonal, unit::kMinThrowRatio, unit::kMaxThrowRatio}) {
    RECT r = Inset(driver::RectIn(w.Of(id), w.Top()), 3);
    CHECK(p.Count(r, kWhite) == Area(r));
  }
}
