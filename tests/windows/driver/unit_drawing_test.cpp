// What the window shows, read back from the screen: the result labels' black
// frames, the violet viewing distances, the diagram over the picture box's
// background and the strips of the box that the diagram leaves uncovered.
#include <doctest/doctest.h>

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "tests/windows/driver/calculator_window.h"

namespace {

constexpr uint32_t kBlack = 0x000000, kViolet = 0x9000FF;

uint32_t Face() { return driver::Rgb(GetSysColor(COLOR_BTNFACE)); }

// Whether `rgb` lies on the way from `from` to `to`, as the edge pixels of
// smoothed text do: each channel between the two, all at one mixing ratio
// give or take rounding.
bool Between(uint32_t rgb, uint32_t from, uint32_t to) {
  double ratio = -1;
  for (int shift : {16, 8, 0}) {
    int c = int(rgb >> shift & 0xFF), a = int(from >> shift & 0xFF), b = int(to >> shift & 0xFF);
    if (c < std::min(a, b) - 1 || c > std::max(a, b) + 1) return false;
    if (std::abs(b - a) > 64) {
      double r = double(c - a) / double(b - a);
      if (ratio >= 0 && std::abs(r - ratio) > 0.1) return false;
      ratio = r;
    }
  }
  return true;
}

struct Area {
  int pixels = 0, of_colour = 0, background = 0, blends = 0, others = 0;
  uint32_t first_other = 0;
};

// Counts the pixels of a rectangle of the client area by what they are.
Area Survey(const driver::Image& image, int left, int top, int right, int bottom, uint32_t colour) {
  Area area;
  const uint32_t face = Face();
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      uint32_t p = image.At(x, y);
      ++area.pixels;
      if (p == colour) {
        ++area.of_colour;
      } else if (p == face) {
        ++area.background;
      } else if (Between(p, face, colour)) {
        ++area.blends;
      } else if (area.others++ == 0) {
        area.first_other = p;
      }
    }
  }
  return area;
}

struct Picture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
};

Picture ReadPng(const char* path) {
  Picture picture;
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&png, path)) return picture;
  png.format = PNG_FORMAT_RGBA;
  picture.rgba.resize(PNG_IMAGE_SIZE(png));
  if (png_image_finish_read(&png, nullptr, picture.rgba.data(), 0, nullptr)) {
    picture.width = int(png.width);
    picture.height = int(png.height);
  }
  png_image_free(&png);
  return picture;
}

// A partly transparent pixel over the background: c × f + b × (1 − f) with
// f = alpha × (1 ÷ 255), truncated toward zero, per channel.
uint32_t Blend(const uint8_t* rgba, uint32_t background) {
  if (rgba[3] == 255) return uint32_t(rgba[0]) << 16 | uint32_t(rgba[1]) << 8 | rgba[2];
  const double f = rgba[3] * (1.0 / 255.0);
  uint32_t out = 0;
  for (int i = 0; i < 3; ++i) {
    const int shift = 16 - 8 * i;
    double v = rgba[i] * f + double(background >> shift & 0xFF) * (1.0 - f);
    int c = std::clamp(int(v), 0, 255);
    out |= uint32_t(c) << shift;
  }
  return out;
}

class Drawn {
 public:
  Drawn() {
    REQUIRE_MESSAGE(calculator_.Start(TAVELIN_PROGRAM), calculator_.Error());
    // 100 inches with 16：9, and a minimum throw ratio; 最大距离 stays empty.
    REQUIRE(calculator_.Type("对角线尺寸", L"100"));
    REQUIRE(calculator_.Type("最小投射比", L"1.2"));
    REQUIRE(calculator_.Text("观影距离小") == "2.32");
    REQUIRE_MESSAGE(calculator_.Program().CaptureClient(calculator_.Window(), image_),
                    calculator_.Program().Error());
    // Kept beside the test, to look at when a row fails.
    driver::SaveBmp(image_, "unit_drawing_test.bmp");
  }
  const driver::Image& Image() const { return image_; }

 private:
  Calculator calculator_;
  driver::Image image_;
};

}  // namespace

TEST_CASE("a result label has a one-pixel black frame around its button-face inside") {
  Drawn drawn;
  const driver::Image& image = drawn.Image();
  struct Row {
    const char* label;
    bool has_text;
  };
  const Row rows[] = {{"投影宽度", true},  {"投影高度", true}, {"外框总长", true},
                      {"外框总高", true},  {"最小距离", true}, {"最大距离", false}};
  for (const Row& row : rows) {
    CAPTURE(std::string(row.label));
    const ExpectedUnit& unit = ExpectedUnitNamed(row.label);
    const int left = unit.window_left, top = unit.window_top;
    const int right = left + unit.width - 1, bottom = top + unit.height - 1;
    // The frame: the outermost ring of the label's own rectangle, black
    // whatever the colour scheme's window frame is (Wine's light theme has
    // RGB(158, 158, 158) there).
    const uint32_t border = kBlack;
    Area frame = Survey(image, left, top, right + 1, top + 1, border);
    for (const Area& side : {Survey(image, left, bottom, right + 1, bottom + 1, border),
                             Survey(image, left, top + 1, left + 1, bottom, border),
                             Survey(image, right, top + 1, right + 1, bottom, border)}) {
      frame.pixels += side.pixels;
      frame.of_colour += side.of_colour;
    }
    CHECK(frame.of_colour == frame.pixels);
    // Just inside the frame the label's own background begins.
    for (auto [x, y] : {std::pair{left + 1, top + 1}, {right - 1, top + 1}, {left + 1, bottom - 1},
                        {right - 1, bottom - 1}}) {
      CAPTURE(x);
      CAPTURE(y);
      CHECK(driver::ColourText(image.At(x, y)) == driver::ColourText(Face()));
    }
    // Black text inside, or nothing at all for an empty caption.
    Area inside = Survey(image, left + 1, top + 1, right, bottom, kBlack);
    CAPTURE(driver::ColourText(inside.first_other));
    CHECK(inside.others == 0);
    CHECK((inside.of_colour > 0) == row.has_text);
    if (!row.has_text) CHECK(inside.background == inside.pixels);
  }
}

TEST_CASE("the viewing distances are drawn in violet RGB(144, 0, 255)") {
  Drawn drawn;
  for (const char* label : {"观影距离小", "观影距离大"}) {
    CAPTURE(std::string(label));
    const ExpectedUnit& unit = ExpectedUnitNamed(label);
    // 混响6 lies on top of the first five columns of 观影距离大.
    int left = unit.window_left;
    if (std::string(label) == "观影距离大")
      left = ExpectedUnitNamed("混响6").window_left + ExpectedUnitNamed("混响6").width;
    Area text = Survey(drawn.Image(), left, unit.window_top, unit.window_left + unit.width,
                       unit.window_top + unit.height, kViolet);
    CAPTURE(driver::ColourText(text.first_other));
    CHECK(text.of_colour > 0);
    CHECK(text.of_colour + text.blends > 20);  // the caption is there
    CHECK(text.others == 0);  // nothing but violet, its blends with the background, and the background
  }
}

TEST_CASE("the diagram over the picture box's background, and the box's uncovered strips") {
  Drawn drawn;
  const driver::Image& image = drawn.Image();
  const ExpectedUnit& box = ExpectedUnitNamed("图片框1");
  const Picture diagram = ReadPng(CALC_FRAME_DIAGRAM_FILE);
  REQUIRE(diagram.width == 350);
  REQUIRE(diagram.height == 296);
  const uint32_t face = Face();

  // The picture sits at the box's top-left corner at its own size; the
  // client area cuts the box off at its right edge.
  struct Kind {
    const char* pixels;
    int count = 0, wrong = 0;
    std::string first_wrong;
  };
  Kind kinds[] = {{"fully transparent", 0, 0, ""}, {"partly transparent", 0, 0, ""}, {"opaque", 0, 0, ""}};
  for (int y = 0; y < diagram.height; ++y) {
    for (int x = 0; x < diagram.width; ++x) {
      const uint8_t* p = &diagram.rgba[(size_t(y) * size_t(diagram.width) + size_t(x)) * 4];
      Kind& kind = kinds[p[3] == 0 ? 0 : p[3] == 255 ? 2 : 1];
      const uint32_t expected = p[3] == 0 ? face : Blend(p, face);
      const uint32_t shown = image.At(box.window_left + x, box.window_top + y);
      ++kind.count;
      if (shown != expected && kind.wrong++ == 0) {
        char where[32];
        snprintf(where, sizeof where, "(%d, %d) shows ", x, y);
        kind.first_wrong = where + driver::ColourText(shown) + " for " + driver::ColourText(expected);
      }
    }
  }
  for (const Kind& kind : kinds) {
    CAPTURE(std::string(kind.pixels));
    CAPTURE(kind.first_wrong);
    CHECK(kind.count > 0);
    CHECK(kind.wrong == 0);
  }

  struct Strip {
    const char* where;
    int left, top, right, bottom;  // in the client area, right and bottom excluded
  };
  const int right_edge = std::min(box.window_left + box.width, image.width);
  const Strip strips[] = {
      {"right of the diagram (82 px, cut by the client area)", box.window_left + diagram.width, box.window_top,
       right_edge, box.window_top + box.height},
      {"below the diagram (2 px)", box.window_left, box.window_top + diagram.height, right_edge,
       box.window_top + box.height},
  };
  CHECK(box.width - diagram.width == 82);
  CHECK(box.height - diagram.height == 2);
  for (const Strip& strip : strips) {
    CAPTURE(std::string(strip.where));
    Area area = Survey(image, strip.left, strip.top, strip.right, strip.bottom, face);
    CAPTURE(driver::ColourText(area.first_other));
    CHECK(area.pixels > 0);
    CHECK(area.of_colour == area.pixels);
  }
}
