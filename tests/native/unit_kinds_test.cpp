// The portable rules of the unit kinds that their Win32 halves draw by: the
// window's resizable borders, the picture's place and blend, the shape's pen, the link's colour, text and
// target, the fallback's command line and its registry values' bound, the
// combo box's selection and height.
#include <doctest/doctest.h>

#include <string>
#include <vector>

#include "calculator/main_window_ids.h"
#include "form_runtime/window_object.h"
#include "form_units/combo_box.h"
#include "form_units/hyper_linker.h"
#include "form_units/pic_box.h"
#include "form_units/shape_box.h"
#include "form_units/window_unit.h"
#include "tests/support/definition_edits.h"
#include "tests/support/loaded_window.h"
#include "tests/support/main_window_table.h"

namespace {
constexpr UnitId kLink = ExpectedUnitId("超级链接框1"), kShape = ExpectedUnitId("外形框1");

std::string LinkBlock(int32_t kind, const std::string& caption, const std::string& email, const std::string& web) {
  return SettingsBlock(
      HyperLinkerSettings{.link_kind = kind, .caption = caption, .email_address = email, .web_address = web});
}
}  // namespace

TEST_CASE("the window's border codes 1, 3 and 5 give a resizable frame, no other code does") {
  const bool resizable[] = {false, true, false, true, false, true, false, false};  // codes 0 to 7
  for (int32_t code = -1; code < int32_t(std::size(resizable)); ++code) {
    INFO("border " << code);
    CHECK(IsResizableBorder(code) == (code >= 0 && resizable[code]));
  }
}

TEST_CASE("where a picture lands: own size, stretched, or centred and shrunk to fit") {
  struct Row {
    int32_t mode, box_w, box_h, pic_w, pic_h;
    PictureRect at;
  };
  const Row rows[] = {
      {0, 432, 298, 350, 296, {0, 0, 350, 296}},      // 图片框1: own size, top-left
      {0, 100, 50, 350, 296, {0, 0, 350, 296}},       // too large: still its own size, cut by the box
      {1, 432, 298, 350, 296, {0, 0, 432, 298}},      // stretched over the box
      {2, 432, 298, 350, 296, {41, 1, 350, 296}},     // fits: centred, not scaled
      {2, 100, 100, 400, 200, {0, 25, 100, 50}},      // wider: the width's ratio
      {2, 100, 100, 200, 400, {25, 0, 50, 100}},      // taller: the height's ratio
      {2, 864, 100, 432, 298, {(864 - 144) / 2, 0, 144, 100}},
      {7, 432, 298, 350, 296, {0, 0, 350, 296}},      // an unknown mode draws as 0
  };
  for (const Row& r : rows) {
    INFO("mode " << r.mode << ", box " << r.box_w << "x" << r.box_h << ", picture " << r.pic_w << "x" << r.pic_h);
    PictureRect got = PlacePicture(r.mode, r.box_w, r.box_h, r.pic_w, r.pic_h);
    CHECK(got.left == r.at.left);
    CHECK(got.top == r.at.top);
    CHECK(got.width == r.at.width);
    CHECK(got.height == r.at.height);
  }
}

TEST_CASE("each pixel below full alpha is blended with the background, truncated; opaque ones stay") {
  struct Row {
    uint8_t channel, alpha, background;
    uint8_t blended;
  };
  // c * f + b * (1 - f) with f = alpha * (1 / 255), worked out by hand.
  const Row rows[] = {
      {52, 128, 240, 145},  // 145.63
      {0, 1, 240, 239},     // 239.06
      {255, 254, 0, 254},   // 254.00
      {100, 0, 240, 240},   // fully transparent: the background
      {200, 77, 13, 69},    // 69.47
      {17, 255, 240, 17},   // opaque: unchanged
  };
  for (const Row& r : rows) {
    INFO(int(r.channel) << " at alpha " << int(r.alpha) << " over " << int(r.background));
    DecodedPicture p;
    p.width = p.height = 1;
    p.bgra = {r.channel, r.channel, r.channel, r.alpha};
    // The background differs per channel, so each channel must take its own.
    uint32_t background = uint32_t(r.background) << 16 | uint32_t(r.background) << 8 | r.background;
    BlendWithBackground(p, background);
    CHECK(int(p.bgra[0]) == r.blended);
    CHECK(int(p.bgra[1]) == r.blended);
    CHECK(int(p.bgra[2]) == r.blended);
    CHECK(int(p.bgra[3]) == r.alpha);
  }
  // Blue, green and red meet the background's blue, green and red.
  DecodedPicture p;
  p.width = p.height = 1;
  p.bgra = {0, 0, 0, 0};
  BlendWithBackground(p, 0x00332211u);  // RGB(0x11, 0x22, 0x33)
  CHECK(p.bgra == std::vector<uint8_t>{0x33, 0x22, 0x11, 0});
}

TEST_CASE("a picture that is no PNG, or a broken one, decodes to nothing") {
  CHECK(DecodePicture("").Empty());
  CHECK(DecodePicture("GIF89a....").Empty());
  CHECK(DecodePicture(std::string("\x89PNG\r\n\x1a\n", 8) + "broken").Empty());
}

TEST_CASE("the shape's pen: the line width for a solid line alone, else the thinnest") {
  struct Row {
    int32_t style, width, effect, pen;
  };
  const Row rows[] = {{1, 1, 0, 1}, {1, 3, 0, 3}, {2, 3, 0, 1}, {0, 5, 0, 1}, {5, 4, 0, 1}, {1, 3, 1, 1}};
  for (const Row& r : rows) {
    INFO("style " << r.style << " width " << r.width << " effect " << r.effect);
    LoadedMainWindow w(EditedMainWindowBlock([&](WindowDefinition& d) {
                         RecordOf(d, kShape).settings = SettingsBlock(
                             ShapeBoxSettings{.effect_3d = r.effect, .line_style = r.style, .line_width = r.width});
                       }),
                       nullptr);
    CHECK(UnitAs<ShapeBox>(kShape).PenWidth() == r.pen);
  }
}

TEST_CASE("the link: hover before visited before normal; its text and its target by kind") {
  LoadedMainWindow w(EditedMainWindowBlock([](WindowDefinition& d) {
                       RecordOf(d, kLink).settings = LinkBlock(1, "", "me@example.com", "https://example.com/");
                     }),
                     nullptr);
  HyperLinker& link = UnitAs<HyperLinker>(kLink);
  struct Row {
    bool hover, visited;
    uint32_t colour;
  };
  for (Row r : {Row{false, false, 0xFF0000u}, Row{true, false, 0xFF9933u}, Row{false, true, 0x000080u},
                Row{true, true, 0xFF9933u}}) {
    INFO("hover " << r.hover << " visited " << r.visited);
    link.SetHover(r.hover);
    link.SetVisited(r.visited);
    CHECK(link.TextColour() == r.colour);
  }
  CHECK(link.ShownText() == "https://example.com/");  // no caption: the web address
  CHECK(link.Target() == "https://example.com/");

  struct KindRow {
    int32_t kind;
    const char* caption;
    const char* email;
    const char* web;
    const char* shown;
    const char* target;
  };
  const KindRow kinds[] = {
      {1, "Support", "me@example.com", "https://example.com/", "Support", "https://example.com/"},
      {0, "", "me@example.com", "https://example.com/", "me@example.com", "mailto:me@example.com"},
      {0, "Mail", "", "https://example.com/", "Mail", ""},  // no address: the open fails at once
      {1, "Web", "me@example.com", "", "Web", ""},
  };
  for (const KindRow& k : kinds) {
    INFO(k.shown);
    LoadedMainWindow kw(EditedMainWindowBlock([&](WindowDefinition& d) {
                          RecordOf(d, kLink).settings = LinkBlock(k.kind, k.caption, k.email, k.web);
                        }),
                        nullptr);
    CHECK(UnitAs<HyperLinker>(kLink).ShownText() == k.shown);
    CHECK(UnitAs<HyperLinker>(kLink).Target() == k.target);
  }
}

TEST_CASE("the fallback's command line: cut at \"%1\" in quotes, else a bare %1, then a space and the target") {
  struct Row {
    const char* handler;
    const char* line;
  };
  const Row rows[] = {
      {"\"C:\\b.exe\" \"%1\"", "\"C:\\b.exe\"  https://x/"},
      {"\"C:\\b.exe\" %1", "\"C:\\b.exe\"  https://x/"},
      {"C:\\b.exe -url %1 -new", "C:\\b.exe -url  https://x/"},
      {"\"C:\\b.exe\" -a%1 \"%1\"", "\"C:\\b.exe\" -a%1  https://x/"},
      {"\"C:\\b.exe\"", "\"C:\\b.exe\" https://x/"},
      {"", " https://x/"},
  };
  for (const Row& r : rows) {
    INFO(r.handler);
    std::optional<std::string> line = BuildFallbackCommandLine(r.handler, "https://x/");
    REQUIRE(line.has_value());
    CHECK(*line == r.line);
  }
  // The buffer's 512 bytes hold the line and its terminator, no more.
  std::string handler(259, 'p');
  std::string fits(512 - 259 - 2, 't');
  CHECK(BuildFallbackCommandLine(handler, fits)->size() == 511);
  CHECK_FALSE(BuildFallbackCommandLine(handler, fits + "t").has_value());
  CHECK_FALSE(BuildFallbackCommandLine("", std::string(511, 't')).has_value());
  CHECK(BuildFallbackCommandLine("", std::string(510, 't')).has_value());
}

TEST_CASE("a registry value is whole when its text ends inside the 260-byte buffer") {
  // Windows hands over a value that fills the buffer without its terminator
  // (Wine refuses it itself), so only this rule stands between a cut command
  // and the command line.
  using namespace std::string_literals;
  struct Row {
    const char* name;
    std::string read;  // what the system wrote, as many bytes as it reported
    std::optional<std::string> text;
  };
  const std::string full(kRegistryValueBytes, 'v'), one_less(kRegistryValueBytes - 1, 'v');
  const Row rows[] = {
      {"the buffer's size without a terminator", full, std::nullopt},
      {"one byte less with its terminator", one_less + '\0', one_less},
      {"one byte less without a terminator", one_less, one_less},
      {"an empty value", "", ""},
      {"a terminator alone", "\0"s, ""},
      {"a NUL inside", "htmlfile\0junk\0"s, "htmlfile"},
      {"a NUL inside a full buffer", "htmlfile\0"s + std::string(kRegistryValueBytes - 9, 'v'), "htmlfile"},
  };
  auto shown = [](const std::optional<std::string>& t) { return t ? "\"" + *t + "\"" : std::string("none"); };
  for (const Row& r : rows) {
    INFO(std::string(r.name));
    CHECK(shown(WholeRegistryText(r.read, kRegistryValueBytes)) == shown(r.text));
  }
}

TEST_CASE("the combo box's selection is clamped to its items; drop-down styles get 160 pixels") {
  struct Row {
    int32_t style, stored;
    size_t items;
    int32_t selection, height;
  };
  const Row rows[] = {
      {1, 0, 3, 0, 160},  {1, -1, 4, -1, 160}, {1, -7, 3, -1, 160}, {1, 9, 3, 2, 160},
      {1, 3, 3, 2, 160},  {2, 1, 3, 1, 160},   {0, 1, 3, 1, 20},    {1, 0, 0, -1, 160},
  };
  for (const Row& r : rows) {
    INFO("style " << r.style << ", stored " << r.stored << ", " << r.items << " items");
    std::vector<std::string> items(r.items, "i");
    LoadedMainWindow w(EditedMainWindowBlock([&](WindowDefinition& d) {
                         RecordOf(d, unit::kAspectRatio).settings = SettingsBlock(ComboBoxSettings{
                             .style = r.style, .current_selection = r.stored, .content = "x", .items = items});
                       }),
                       nullptr);
    CHECK(UnitAs<ComboBox>(unit::kAspectRatio).InitialSelection() == r.selection);
    CHECK(UnitAs<ComboBox>(unit::kAspectRatio).CreationHeight() == r.height);
  }
  // A stored height above 160 stays.
  LoadedMainWindow tall(EditedMainWindowBlock([](WindowDefinition& d) { RecordOf(d, unit::kBorder).height = 200; }),
                        nullptr);
  CHECK(UnitAs<ComboBox>(unit::kBorder).CreationHeight() == 200);
}
