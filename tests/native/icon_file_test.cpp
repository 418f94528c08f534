// Choosing the window's large and small icon images from an icon file.
#include <doctest/doctest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "form_units/icon_file.h"

namespace {
// IconFile builds icon files in memory from a list of Image entries, which lets a test work out
// where the chosen image must lie. ChooseIconImage is then asked for a width, and its offset, byte
// count and dimensions are compared with that. One case uses the real application icon instead,
// and the last feeds in damaged or unsuitable files that must give no image.
struct Image {
  int width, height, colour_count, bits;
  size_t bytes;
};

// An icon file with these directory entries, each image's bytes following
// the directory in order.
std::string IconFile(const std::vector<Image>& images, uint16_t type = 1) {
  std::string f;
  // Writes the low n bytes of v, lowest first: put(0x1234, 2) appends 0x34, then 0x12.
  auto put = [&](uint32_t v, int n) {
    for (int i = 0; i < n; ++i) f += char((v >> (8 * i)) & 0xFF);
  };
  put(0, 2);
  put(type, 2);
  put(uint32_t(images.size()), 2);
  // The header takes 6 bytes and each entry 16, so with two images the first one's bytes start at
  // 38.
  size_t offset = 6 + 16 * images.size();
  for (const Image& i : images) {
    // The mask turns 256 into 0, which is how a one-byte field states that size.
    put(uint32_t(i.width & 0xFF), 1);
    put(uint32_t(i.height & 0xFF), 1);
    put(uint32_t(i.colour_count), 1);
    put(0, 1);
    put(1, 2);
    put(uint32_t(i.bits), 2);
    put(uint32_t(i.bytes), 4);
    put(uint32_t(offset), 4);
    offset += i.bytes;
  }
  // Must follow the same order and byte counts as the offsets above, or the entries would point at
  // the wrong data.
  for (const Image& i : images) f += std::string(i.bytes, 'x');
  return f;
}
}  // namespace

TEST_CASE("AppIcon's single 128 x 128 image serves as both icons") {
  // Binary mode matters on Windows, where text mode would alter line ends and so the size.
  std::ifstream in(CALC_ASSETS_DIR "/app_icon.ico", std::ios::binary);
  std::string ico((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A missing file reads as an empty string and stops the case here.
  REQUIRE(ico.size() == 67646);
  const IconImage expected{22, 67646 - 22, 128, 128};
  CHECK(ChooseIconImage(ico, 32) == expected);
  CHECK(ChooseIconImage(ico, 16) == expected);
}

TEST_CASE("the first image of the width with at least 16 colours, else the last one") {
  struct Row {
    const char* name;
    std::vector<Image> images;
    int32_t width;
    int expected;  // index into images
  };
  // In the first row the 4-bit image at index 1 wins over the later 32-bit one: 16 colours are
  // enough and the first match counts.
  const Row rows[] = {
      {"32 and 16 present", {{16, 16, 0, 8, 40}, {32, 32, 0, 4, 50}, {32, 32, 0, 32, 60}}, 32, 1},
      {"the small one", {{16, 16, 0, 8, 40}, {32, 32, 0, 4, 50}, {16, 16, 0, 32, 60}}, 16, 0},
      {"two colours are too few", {{32, 32, 0, 1, 40}, {48, 48, 0, 32, 50}}, 32, 1},
      {"the colour count byte when the bit count is 0", {{32, 32, 2, 0, 40}, {32, 32, 16, 0, 50}, {8, 8, 0, 8, 9}}, 32, 1},
      {"a count byte of 0 means 256 colours", {{32, 32, 0, 0, 40}, {64, 64, 0, 8, 50}}, 32, 0},
      {"none of the width: the last image", {{48, 48, 0, 32, 40}, {256, 256, 0, 32, 50}, {24, 24, 0, 8, 30}}, 16, 2},
      {"a width byte of 0 is 256", {{0, 0, 0, 32, 40}}, 32, 0},
  };
  for (const Row& r : rows) {
    INFO(r.name);
    std::string ico = IconFile(r.images);
    std::optional<IconImage> got = ChooseIconImage(ico, r.width);
    REQUIRE(got.has_value());
    size_t offset = 6 + 16 * r.images.size();
    // Adds up the images before the expected one. For the first row that is 6 + 48 + 40 = 94.
    for (int i = 0; i < r.expected; ++i) offset += r.images[size_t(i)].bytes;
    const Image& e = r.images[size_t(r.expected)];
    CHECK(*got == IconImage{offset, e.bytes, e.width ? e.width : 256, e.height ? e.height : 256});
  }
}

TEST_CASE("files that give no image") {
  std::string good = IconFile({{32, 32, 0, 32, 40}});
  struct Row {
    const char* name;
    std::string ico;
  };
  // The good file is 6 + 16 + 40 = 62 bytes, so the cuts leave 5, 21 and 61 of them.
  const Row rows[] = {
      {"empty", ""},
      {"a header cut short", good.substr(0, 5)},
      {"a directory cut short", good.substr(0, 6 + 15)},
      {"an image reaching past the end", good.substr(0, good.size() - 1)},
      {"no images", IconFile({})},
      {"a cursor file", IconFile({{32, 32, 0, 32, 40}}, 2)},
      {"an image of no bytes", IconFile({{32, 32, 0, 32, 0}})},
  };
  for (const Row& r : rows) {
    INFO(r.name);
    CHECK_FALSE(ChooseIconImage(r.ico, 32).has_value());
  }
}
