// OnMinThrowRatioChanged and OnMaxThrowRatioChanged: picture width times
// throw ratio, in metres with two decimals.
#include <doctest/doctest.h>

#include <string>
#include <vector>

#include "calculator/main_window_ids.h"
#include "form_runtime/value_heap.h"
#include "tests/support/calculator_window.h"
#include "tests/support/gbk.h"

namespace {
using W = CalculatorWindow;

// Types throw ratios into the two ratio boxes and checks the distance captions that result. The
// table runs against both boxes, with a new window for each combination, so no caption carries
// over. Besides the text it checks the exact order of property accesses and that the handler
// leaves no heap block behind. The later tests keep one window through several changes, to show
// which events refresh a distance and which leave it stale.
struct Row {
  const char* width;  // 投影宽度's caption; "" is the stored empty one
  const char* ratio;  // UTF-8, typed in one change
  const char* shown;
  const char* pins;
};

// clang-format off
const Row kRows[] = {
  {"2214", "1.2", "2.66", "P just below 2656.8"},
  {"2214", "1.5", "3.32", "P = 3321 exactly"},
  {"", "1.2", "0.00", "the width counts as 0 until a diagonal is typed"},
  {"2214", "", "0.00", "a cleared box shows 0.00"},
  {"2214", "abc", "0.00", "no number"},
  {"2214", "-1.2", "-2.66", "negative ratios are not rejected"},
  {"", "-1", "0.00", "negative zero is written without a sign"},
  {"2214", "1.5:1", "3.32", "only the leading number counts"},
  {"2214", "１．５", "3.32", "full-width digits and point"},
  {"2214", "1，5", "2.21", "the full-width comma ends the number"},
  {"2215", "1", "2.22", "2.215 rounds away from zero"},
  {"1000", "1.005", "1.01", "the nudge lifts Q over the half"},
  {"2214", "1e12", "2214000000000.00", "thirteen digits and padding"},
  {"2214", "1e15", "2.214e+015", "exponent form already has more than two characters after its point"},
  {"1000", "1e15", "1e+015.00", "exponent form without a point gets one"},
  {"2214", "1e400", "1.#INF", "an infinite ratio"},
  {"", "1e400", "-1.#IND", "0 times infinity"},
  {"18625", "8.12", "151.24", "the product rounded twice lands on 151235"},
  {"12650", "5.1", "64.51", "the nudge no longer reaches the half at this size"},
};
// clang-format on
}  // namespace

TEST_CASE("each ratio box writes its own distance label") {
  struct Twin { const char* name; uint32_t box; uint32_t label; uint32_t other_label; } twins[] = {
      {"minimum", unit::kMinThrowRatio, unit::kMinDistance, unit::kMaxDistance},
      {"maximum", unit::kMaxThrowRatio, unit::kMaxDistance, unit::kMinDistance},
  };
  for (const Twin& t : twins) {
    for (const Row& r : kRows) {
      INFO(std::string(t.name) << ": width '" << std::string(r.width) << "', ratio '" << std::string(r.ratio)
                               << "': " << std::string(r.pins));
      W w;
      // An empty width is left unwritten, so the handler meets the caption as the window was
      // loaded with it.
      if (*r.width) w.WriteText(unit::kPictureWidth, property::kLabelCaption, r.width);
      // Counted after the width is set, so that the comparison at the end covers the handler's own
      // texts and not the label's.
      size_t blocks = ValueHeapLiveBlocks();
      std::vector<PropertyAccess> run = w.AccessesDuring([&] { w.Control(t.box).UserEdits(Gbk(r.ratio)); });
      // For width 2214 and ratio 1.2 the product is 2656.8 mm, or 2.6568 m, shown as 2.66.
      CHECK(w.Caption(t.label) == std::string(r.shown));
      // Catches a handler that writes its twin's label, which the check above would miss.
      CHECK(w.Caption(t.other_label).empty());
      // The width before the ratio, then the one write.
      const std::vector<PropertyAccess> order = {{PropertyAccess::kRead, unit::kPictureWidth, property::kLabelCaption},
                                                 {PropertyAccess::kRead, t.box, property::kEditBoxContent},
                                                 {PropertyAccess::kWrite, t.label, property::kLabelCaption}};
      CHECK(run == order);
      CHECK(ValueHeapLiveBlocks() == blocks);
    }
  }
}

TEST_CASE("the distance follows the ratio as it is typed, and clearing shows 0.00") {
  W w;
  w.WriteText(unit::kPictureWidth, property::kLabelCaption, "2214");
  // The captions after "1", "1.", "1.2" and "1.25". A trailing point changes nothing, and the last
  // product, 2767.5 mm, gives 2.77.
  const char* shown[] = {"2.21", "2.21", "2.66", "2.77"};
  std::string typed;
  for (int i = 0; i < 4; ++i) {
    typed += "1.25"[i];
    w.TypeMinRatio(typed);
    INFO("after '" << typed << "'");
    CHECK(w.Caption(unit::kMinDistance) == std::string(shown[i]));
  }
  w.TypeMinRatio("");
  CHECK(w.Caption(unit::kMinDistance) == "0.00");
}

TEST_CASE("a new diagonal leaves both distances as they are until a ratio changes again") {
  W w;
  w.TypeCharacters(unit::kDiagonal, "100");
  w.TypeMinRatio("1.2");
  w.TypeMaxRatio("1.5");
  CHECK(w.Caption(unit::kMinDistance) == "2.66");
  CHECK(w.Caption(unit::kMaxDistance) == "3.32");
  // The picture width becomes 2657 here, but the ratio handlers do not run, so both distances
  // still belong to 2214.
  w.TypeDiagonal("120");
  // Choosing a ratio does not recompute the width either, so the next product still starts from
  // 2657.
  w.ChooseRatio(1);
  CHECK(w.Caption(unit::kMinDistance) == "2.66");
  CHECK(w.Caption(unit::kMaxDistance) == "3.32");
  // Typing the same ratio again is enough to bring the distance up to date: 3985.5 mm, shown as
  // 3.99. The minimum stays at 2.66 because its own box was not touched.
  w.TypeMaxRatio("1.5");  // 2657 x 1.5
  CHECK(w.Caption(unit::kMaxDistance) == "3.99");
  CHECK(w.Caption(unit::kMinDistance) == "2.66");
}
