// The two pictures of the window definition, read from assets/ as they are
// committed: the application icon (AppIcon) and the explanatory diagram of the
// picture box (FrameDiagram). The diagram is decoded with libpng into blue,
// green, red, alpha, the way the picture box decodes it.
#include <doctest/doctest.h>

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#ifndef CALC_ASSETS_DIR
#error "CALC_ASSETS_DIR must name the assets folder"
#endif

namespace {

using Bytes = std::vector<unsigned char>;

// fopen with the absolute source path: under Wine a path that starts with '/'
// lies on the current drive, which for a test started from the build tree is
// the Z: drive that maps the Unix root.
Bytes read_asset(const char* name) {
  std::string path = std::string(CALC_ASSETS_DIR) + "/" + name;
  Bytes data;
  if (FILE* f = std::fopen(path.c_str(), "rb")) {
    unsigned char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) data.insert(data.end(), buf, buf + n);
    std::fclose(f);
  }
  INFO("reading " << path);
  REQUIRE(!data.empty());
  return data;
}

uint32_t le(const Bytes& d, size_t at, int size) {
  uint32_t v = 0;
  for (int i = size - 1; i >= 0; --i) v = v << 8 | d.at(at + i);
  return v;
}

uint32_t be32(const Bytes& d, size_t at) {
  return uint32_t(d.at(at)) << 24 | uint32_t(d.at(at + 1)) << 16 | uint32_t(d.at(at + 2)) << 8 | d.at(at + 3);
}

struct Rgba {
  int r, g, b, a;
};

// ---------------------------------------------------------------- AppIcon

constexpr int kIconSize = 128;
constexpr size_t kIconDirSize = 6 + 16;
constexpr size_t kColourBytes = kIconSize * kIconSize * 4;
constexpr size_t kMaskBytes = kIconSize * (kIconSize / 8);  // rows of 16 bytes, already 32-bit aligned
constexpr size_t kIconFileSize = kIconDirSize + 40 + kColourBytes + kMaskBytes;
static_assert(kIconFileSize == 67646);

// The icon's bitmap, addressed top-down although it is stored bottom-up.
struct IconImage {
  Bytes file;
  size_t colour = kIconDirSize + 40;
  size_t mask = kIconDirSize + 40 + kColourBytes;

  Rgba pixel(int x, int y) const {
    size_t at = colour + (size_t(kIconSize - 1 - y) * kIconSize + x) * 4;
    return {file.at(at + 2), file.at(at + 1), file.at(at), file.at(at + 3)};
  }
  bool masked(int x, int y) const {
    unsigned char bits = file.at(mask + size_t(kIconSize - 1 - y) * (kIconSize / 8) + x / 8);
    return bits >> (7 - x % 8) & 1;
  }
};

IconImage load_icon() { return IconImage{read_asset("app_icon.ico")}; }

// Distance of a pixel's centre from the centre of the square.
double radius(int x, int y) {
  double dx = x + 0.5 - kIconSize / 2.0, dy = y + 0.5 - kIconSize / 2.0;
  return std::sqrt(dx * dx + dy * dy);
}

// ----------------------------------------------------------- FrameDiagram

constexpr int kDiagramWidth = 350, kDiagramHeight = 296;

struct Diagram {
  Bytes file;
  std::vector<unsigned char> bgra;  // width * height * 4, top-down

  Rgba pixel(int x, int y) const {
    const unsigned char* p = &bgra.at((size_t(y) * kDiagramWidth + x) * 4);
    return {p[2], p[1], p[0], p[3]};
  }
  int alpha(int x, int y) const { return bgra.at((size_t(y) * kDiagramWidth + x) * 4 + 3); }
  // The most opaque pixel within `reach` pixels of (x, y), inside the picture.
  Rgba strongest_near(int x, int y, int reach) const {
    Rgba best{0, 0, 0, -1};
    for (int j = y - reach; j <= y + reach; ++j)
      for (int i = x - reach; i <= x + reach; ++i)
        if (i >= 0 && j >= 0 && i < kDiagramWidth && j < kDiagramHeight && alpha(i, j) > best.a) best = pixel(i, j);
    return best;
  }
};

Diagram load_diagram() {
  Diagram d{read_asset("frame_diagram.png"), {}};
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  REQUIRE(png_image_begin_read_from_memory(&image, d.file.data(), d.file.size()));
  REQUIRE(image.width == unsigned(kDiagramWidth));
  REQUIRE(image.height == unsigned(kDiagramHeight));
  image.format = PNG_FORMAT_BGRA;
  d.bgra.resize(PNG_IMAGE_SIZE(image));
  bool ok = png_image_finish_read(&image, nullptr, d.bgra.data(), 0, nullptr);
  INFO(image.message);
  REQUIRE(ok);
  return d;
}

// Everything drawn lies in this rectangle (inclusive): from the left edge of
// the patch under "外框总高" to the frame's right edge, from the top of the
// extension lines of "外框总长 fw" to the bottom of the patch under "边框宽度".
constexpr int kDrawnLeft = 7, kDrawnRight = 346, kDrawnTop = 6, kDrawnBottom = 292;

}  // namespace

TEST_CASE("AppIcon is one 128 x 128 32-bit bitmap with its AND mask, 67,646 bytes") {
  IconImage icon = load_icon();
  const Bytes& f = icon.file;
  CHECK(f.size() == kIconFileSize);
  REQUIRE(f.size() >= kIconDirSize + 40);

  // Icon directory: reserved, type 1 (icon), one image.
  CHECK(le(f, 0, 2) == 0);
  CHECK(le(f, 2, 2) == 1);
  CHECK(le(f, 4, 2) == 1);
  // Its entry: 128 x 128, no palette, 1 plane, 32 bits, where and how long.
  CHECK(f[6] == kIconSize);
  CHECK(f[7] == kIconSize);
  CHECK(f[8] == 0);
  CHECK(f[9] == 0);
  CHECK(le(f, 10, 2) == 1);
  CHECK(le(f, 12, 2) == 32);
  CHECK(le(f, 14, 4) == 40 + kColourBytes + kMaskBytes);
  CHECK(le(f, 18, 4) == kIconDirSize);
  // BITMAPINFOHEADER of an icon image: the height counts colour and mask.
  const size_t h = kIconDirSize;
  CHECK(le(f, h + 0, 4) == 40);
  CHECK(le(f, h + 4, 4) == kIconSize);
  CHECK(le(f, h + 8, 4) == 2 * kIconSize);
  CHECK(le(f, h + 12, 2) == 1);
  CHECK(le(f, h + 14, 2) == 32);
  CHECK(le(f, h + 16, 4) == 0);  // BI_RGB: uncompressed
}

TEST_CASE("AppIcon: the disc fills the square, corners transparent, mask agrees with alpha") {
  IconImage icon = load_icon();
  REQUIRE(icon.file.size() == kIconFileSize);
  int disagreements = 0, outside_drawn = 0, inside_open = 0;
  for (int y = 0; y < kIconSize; ++y)
    for (int x = 0; x < kIconSize; ++x) {
      Rgba p = icon.pixel(x, y);
      if (icon.masked(x, y) != (p.a == 0)) ++disagreements;
      double r = radius(x, y);
      if (r > 64.75 && p.a != 0) ++outside_drawn;  // no part of the pixel lies on the disc
      if (r < 63.0 && p.a != 255) ++inside_open;
    }
  CHECK(disagreements == 0);
  CHECK(outside_drawn == 0);
  CHECK(inside_open == 0);
  for (auto [x, y] : {std::pair{0, 0}, {127, 0}, {0, 127}, {127, 127}, {12, 12}, {115, 115}}) {
    CAPTURE(x);
    CAPTURE(y);
    CHECK(icon.pixel(x, y).a == 0);
    CHECK(icon.masked(x, y));
  }
  // The disc touches the middle of each side.
  CHECK(icon.pixel(64, 0).a == 255);
  CHECK(icon.pixel(0, 64).a == 255);
  CHECK(icon.pixel(64, 64).a == 255);
  CHECK(!icon.masked(64, 64));
}

TEST_CASE("AppIcon: dust cap, cone, surround and rings where they are described") {
  IconImage icon = load_icon();
  REQUIRE(icon.file.size() == kIconFileSize);
  auto luma = [&](int x, int y) {
    Rgba p = icon.pixel(x, y);
    return (p.r * 299 + p.g * 587 + p.b * 114) / 1000;
  };
  struct Row {
    const char* what;
    int x, y;
    int min_luma, max_luma;
  };
  const Row rows[] = {
      {"dust cap, below right of its highlight", 68, 68, 20, 110},
      {"dust cap edge (radius 12)", 64, 76, 15, 90},
      {"dust cap highlight", 60, 60, 120, 230},
      {"cone top (radius 25)", 64, 39, 120, 235},
      {"cone left", 39, 64, 120, 235},
      {"cone right", 89, 64, 120, 235},
      {"cone bottom (radius 28)", 64, 92, 150, 245},
      {"surround (radius 41)", 64, 105, 0, 45},
      {"between the rings (radius 52)", 116, 64, 0, 30},
      {"rim (radius 62)", 2, 64, 0, 30},
  };
  for (const Row& row : rows) {
    std::string what = row.what;
    CAPTURE(what);
    int l = luma(row.x, row.y);
    CAPTURE(l);
    CHECK(l >= row.min_luma);
    CHECK(l <= row.max_luma);
  }
  // The cone turns lighter and faintly pink towards the bottom.
  Rgba top = icon.pixel(64, 36), bottom = icon.pixel(64, 94);
  CAPTURE(bottom.r);
  CAPTURE(bottom.g);
  CHECK(luma(64, 94) > luma(64, 36));
  CHECK(bottom.r > bottom.g);
  CHECK(bottom.r - bottom.g > top.r - top.g);
  // Grey highlight rings at radii 46 and 59 on the black surround, on the
  // four axes: the brightest pixel of the ring stands out from its neighbours.
  for (int ring : {46, 59}) {
    CAPTURE(ring);
    for (auto [ux, uy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
      auto along = [&](int r) {  // pixel whose centre lies r + 0.5 from the centre
        return luma(ux > 0 ? 64 + r : ux < 0 ? 63 - r : 64, uy > 0 ? 64 + r : uy < 0 ? 63 - r : 64);
      };
      int ring_luma = std::max(along(ring - 1), along(ring));
      CAPTURE(ring_luma);
      CHECK(ring_luma > along(ring - 3) + 30);
      CHECK(ring_luma > along(ring + 2) + 30);
    }
  }
}

TEST_CASE("FrameDiagram is a 350 x 296 PNG, 8-bit RGBA, not interlaced") {
  Bytes f = read_asset("frame_diagram.png");
  REQUIRE(f.size() > 33);
  const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  CHECK(Bytes(f.begin(), f.begin() + 8) == Bytes(signature, signature + 8));
  CHECK(std::string(f.begin() + 12, f.begin() + 16) == "IHDR");
  CHECK(be32(f, 16) == unsigned(kDiagramWidth));
  CHECK(be32(f, 20) == unsigned(kDiagramHeight));
  CHECK(f[24] == 8);                     // bit depth
  CHECK(f[25] == PNG_COLOR_TYPE_RGBA);  // colour type 6
  CHECK(f[28] == PNG_INTERLACE_NONE);
  Diagram d = load_diagram();  // and libpng reads it
  CHECK(d.bgra.size() == size_t(kDiagramWidth) * kDiagramHeight * 4);
}

TEST_CASE("FrameDiagram: frame and picture corners are drawn in the frame's grey") {
  Diagram d = load_diagram();
  struct Row {
    const char* corner;
    int x, y;
  };
  const Row rows[] = {
      {"outer top left", 80, 50},     {"outer bottom left", 80, 262},
      {"outer top right", 346, 99},   {"outer bottom right", 346, 240},
      {"picture top left", 98, 72},   {"picture bottom left", 98, 244},
      {"picture top right", 336, 105}, {"picture bottom right", 336, 231},
  };
  for (const Row& row : rows) {
    std::string corner = row.corner;
    CAPTURE(corner);
    // The left corners are rounded, so the line passes within a pixel of them.
    Rgba p = d.strongest_near(row.x, row.y, 1);
    CAPTURE(p.a);
    CHECK(p.a >= 128);
    CHECK(p.a < 255);  // partial opacity
    CHECK(std::abs(p.r - 52) <= 6);
    CHECK(std::abs(p.g - 48) <= 6);
    CHECK(std::abs(p.b - 47) <= 6);
  }
  // The outer left edge and the picture's left edge run straight down.
  for (int y = 60; y <= 250; y += 10) {
    CAPTURE(y);
    CHECK(d.alpha(80, y) >= 128);
    if (y >= 80 && y <= 240) CHECK(d.alpha(98, y) >= 128);
  }
}

TEST_CASE("FrameDiagram: transparent around the drawing, light dimension lines") {
  Diagram d = load_diagram();
  int outside = 0;
  for (int y = 0; y < kDiagramHeight; ++y)
    for (int x = 0; x < kDiagramWidth; ++x)
      if ((x < kDrawnLeft || x > kDrawnRight || y < kDrawnTop || y > kDrawnBottom) && d.alpha(x, y) != 0) ++outside;
  CHECK(outside == 0);

  struct Row {
    const char* where;
    int x, y;
    int min_alpha, max_alpha;
  };
  const Row rows[] = {
      {"above the frame's left end", 40, 30, 0, 0},
      {"right of the fw label", 300, 20, 0, 0},
      {"inside the picture, above the diagonal", 300, 130, 0, 0},
      {"inside the picture, below the diagonal", 140, 220, 0, 0},
      {"below the frame", 250, 275, 0, 0},
      {"between the fh and ph lines", 40, 150, 0, 0},
      // Dimension lines: black at under 15 per cent opacity.
      {"fh line", 15, 80, 1, 38},
      {"ph line", 60, 220, 1, 38},
      {"extension line at y = 262", 40, 262, 1, 38},
      {"extension line at y = 68", 66, 68, 1, 38},
  };
  for (const Row& row : rows) {
    std::string where = row.where;
    CAPTURE(where);
    Rgba p = d.pixel(row.x, row.y);
    CAPTURE(p.a);
    CHECK(p.a >= row.min_alpha);
    CHECK(p.a <= row.max_alpha);
    if (p.a > 0) CHECK(p.r + p.g + p.b == 0);
  }
}

TEST_CASE("FrameDiagram: each label is black text on a near-white patch in its box") {
  Diagram d = load_diagram();
  struct Row {
    const char* label;
    int left, right, top, bottom;  // the text box, inclusive
  };
  const Row rows[] = {
      {"外框总长 fw", 183, 270, 24, 50}, {"投影宽度 pw", 190, 260, 50, 73},
      {"外框总高 fh", 8, 20, 116, 186},  {"投影高度 ph", 54, 68, 116, 187},
      {"对角线尺寸 size", 176, 266, 150, 161}, {"边框宽度", 65, 115, 278, 290},
  };
  for (const Row& row : rows) {
    std::string label = row.label;
    CAPTURE(label);
    int ink = 0, patch = 0;
    for (int y = row.top; y <= row.bottom; ++y)
      for (int x = row.left; x <= row.right; ++x) {
        Rgba p = d.pixel(x, y);
        if (p.a == 255 && p.r < 64 && p.g < 64 && p.b < 64) ++ink;
        if (p.a == 255 && p.r >= 245 && p.g >= 245 && p.b >= 245) ++patch;
      }
    // Ink in a 2-pixel band around the box, where no other box lies, would
    // mean the text runs over its box.
    auto in_a_box = [&](int x, int y) {
      for (const Row& other : rows)
        if (x >= other.left && x <= other.right && y >= other.top && y <= other.bottom) return true;
      return false;
    };
    int ink_outside = 0;
    for (int y = row.top - 2; y <= row.bottom + 2; ++y)
      for (int x = row.left - 2; x <= row.right + 2; ++x) {
        Rgba p = d.pixel(x, y);
        if (!in_a_box(x, y) && p.a == 255 && p.r < 64 && p.g < 64 && p.b < 64) ++ink_outside;
      }
    CAPTURE(ink);
    CAPTURE(patch);
    CHECK(ink >= 40);
    CHECK(patch >= ink);
    CHECK(ink_outside == 0);
  }
}
