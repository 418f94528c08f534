// The picture box with pictures made for the test: each display mode, and a
// picture that does not decode, drawn over the button face.
#include <doctest/doctest.h>

#include <png.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/support/definition_edits.h"
#include "tests/support/main_window_table.h"
#include "tests/windows/runtime/win32_main_window.h"

namespace {
constexpr UnitId kPicture = ExpectedUnitId("图片框1");
const COLORREF kRed = RGB(255, 0, 0), kGreen = RGB(0, 255, 0), kBlue = RGB(0, 0, 255), kWhite = RGB(255, 255, 255);

// An opaque PNG of `width` x `height` whose four quadrants are red, green
// (top), blue and white (bottom).
std::string QuadrantPng(int width, int height) {
  std::vector<uint8_t> rgba(size_t(width) * size_t(height) * 4);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      COLORREF c = y < height / 2 ? (x < width / 2 ? kRed : kGreen) : (x < width / 2 ? kBlue : kWhite);
      uint8_t* p = &rgba[(size_t(y) * size_t(width) + size_t(x)) * 4];
      p[0] = GetRValue(c), p[1] = GetGValue(c), p[2] = GetBValue(c), p[3] = 255;
    }
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = png_uint_32(width);
  image.height = png_uint_32(height);
  image.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  REQUIRE(png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr));
  std::string png(size, '\0');
  REQUIRE(png_image_write_to_memory(&image, png.data(), &size, 0, rgba.data(), 0, nullptr));
  png.resize(size);
  return png;
}

struct Shown {
  Pixels pixels;
  RECT box;  // in the client area
  COLORREF At(int x, int y) const { return pixels.At(box.left + x, box.top + y); }
};

Shown ShowPicture(int32_t mode, const std::string& picture) {
  Win32MainWindow w(EditedMainWindowBlock([&](WindowDefinition& d) {
                      RecordOf(d, kPicture).settings = SettingsBlock(PicBoxSettings{.display_mode = mode, .picture = picture});
                    }),
                    nullptr);
  return {CaptureClient(w.Top()), driver::RectIn(w.Of(kPicture), w.Top())};
}

std::string Text(COLORREF c) { return ColourText(c); }
}  // namespace

TEST_CASE("mode 0: the picture at its own size in the top-left corner") {
  Shown s = ShowPicture(0, QuadrantPng(2, 2));
  CHECK(Text(s.At(0, 0)) == Text(kRed));
  CHECK(Text(s.At(1, 0)) == Text(kGreen));
  CHECK(Text(s.At(0, 1)) == Text(kBlue));
  CHECK(Text(s.At(1, 1)) == Text(kWhite));
  CHECK(Text(s.At(2, 0)) == Text(GetSysColor(COLOR_BTNFACE)));
  CHECK(Text(s.At(0, 2)) == Text(GetSysColor(COLOR_BTNFACE)));
}

TEST_CASE("mode 1: stretched over the whole box") {
  Shown s = ShowPicture(1, QuadrantPng(2, 2));
  // The middle of each quarter of the 432 x 298 box (the right half lies
  // partly beyond the client area, its middle does not).
  CHECK(Text(s.At(108, 74)) == Text(kRed));
  CHECK(Text(s.At(324, 74)) == Text(kGreen));
  CHECK(Text(s.At(108, 223)) == Text(kBlue));
  CHECK(Text(s.At(324, 223)) == Text(kWhite));
  CHECK(Text(s.At(2, 296)) == Text(kBlue));  // down to the bottom edge: no strip
}

TEST_CASE("mode 2: centred at its own size when it fits, shrunk by the smaller ratio when not") {
  Shown small = ShowPicture(2, QuadrantPng(2, 2));
  int left = (432 - 2) / 2, top = (298 - 2) / 2;
  CHECK(Text(small.At(left, top)) == Text(kRed));
  CHECK(Text(small.At(left + 1, top + 1)) == Text(kWhite));
  CHECK(Text(small.At(left - 1, top)) == Text(GetSysColor(COLOR_BTNFACE)));
  CHECK(Text(small.At(0, 0)) == Text(GetSysColor(COLOR_BTNFACE)));

  // Twice the box's width and as tall: shrunk to half, 432 x 149, centred on the height.
  Shown wide = ShowPicture(2, QuadrantPng(864, 298));
  int band = (298 - 149) / 2;
  CHECK(Text(wide.At(108, band - 2)) == Text(GetSysColor(COLOR_BTNFACE)));
  CHECK(Text(wide.At(108, band + 30)) == Text(kRed));
  CHECK(Text(wide.At(324, band + 30)) == Text(kGreen));
  CHECK(Text(wide.At(108, band + 120)) == Text(kBlue));
  CHECK(Text(wide.At(108, band + 149 + 2)) == Text(GetSysColor(COLOR_BTNFACE)));
}

TEST_CASE("a picture that does not decode leaves only the background") {
  for (const std::string& picture : {std::string("not a picture"), QuadrantPng(4, 4).substr(0, 40), std::string()}) {
    INFO(picture.size() << " bytes");
    Shown s = ShowPicture(0, picture);
    RECT visible{s.box.left, s.box.top, std::min<LONG>(s.box.right, s.pixels.width), s.box.bottom};
    int area = (visible.right - visible.left) * (visible.bottom - visible.top);
    CHECK(s.pixels.Count(visible, GetSysColor(COLOR_BTNFACE)) == area);
  }
}
