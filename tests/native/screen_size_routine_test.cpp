// OnDiagonalChanged through the runtime with in-memory controls: every worked
// run on a freshly loaded window, the order of its reads and writes, and the
// constants the routines compute with.
#include <doctest/doctest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "calculator/main_window_ids.h"
#include "form_runtime/value_heap.h"
#include "runtime_interface/constant_area.h"
#include "tests/support/calculator_window.h"
#include "tests/support/gbk.h"

namespace {
using W = CalculatorWindow;

// Types a diagonal and checks the six captions computed from it, together with the order in which
// the handler reads and writes properties. Picture sides come first and are written as captions;
// frame sides and viewing distances are then computed from those captions read back, so rounding
// and exponent texts carry into them. The table runs on a new window for each row, while later
// tests keep one window to show what survives between runs. The last test compares the stored
// constants bit by bit, because rounded captions cannot reveal a difference in the last place.
struct Row {
  const char* diagonal;
  // 0 is 16:9, 1 is 2.35:1, 2 is 4:3, and -1 is no selection, in which case the picture captions
  // are left alone.
  int selection;
  // The leading number counts twice, once for each side of the frame: 2214 with "80mm" gives 2214
  // + 160 = 2374.
  const char* border;
  // Later figures start from the captions, not from the exact products. A diagonal of 11 gives
  // 243.52504, shown as 244, and the frame is 244 + 160 = 404. At 1e13 the border still shows in
  // the thirteenth digit; at 1e15 it is lost.
  const char* captions[6];  // 投影宽度, 投影高度, 外框总长, 外框总高, 观影距离小, 观影距离大
  const char* pins;
};

// clang-format off
const Row kRows[] = {
  {"100", 0, "80mm", {"2214", "1245", "2374", "1405", "2.32", "3.04"}, "16:9 factors; height with the near angle"},
  {"100", 1, "80mm", {"2338", "995", "2498", "1155", "1.86", "3.21"}, "2.35:1 factors"},
  {"100", 2, "80mm", {"2032", "1524", "2192", "1684", "2.85", "2.79"}, "4:3: near distance above the far one"},
  {"120", 0, "15mm", {"2657", "1494", "2687", "1524", "2.79", "3.65"}, "another border item"},
  {"11", 0, "80mm", {"244", "137", "404", "297", "0.26", "0.34"}, "distances from the rounded caption, not 243.52504"},
  {"35", 0, "80mm", {"775", "436", "935", "596", "0.81", "1.07"}, "far angle is 20 x 3.14 / 180, not pi/9"},
  {"12.5", 2, "80mm", {"254", "191", "414", "351", "0.36", "0.35"}, "the 1e-12 nudge lifts 190.49999999999997"},
  {"-12.5", 2, "80mm", {"-254", "-191", "-94", "-31", "-0.36", "-0.35"}, "halves away from zero when negative"},
  {"1187.5", 2, "80mm", {"24130", "18097", "24290", "18257", "33.79", "33.17"}, "stored 4:3 height factor below 15.24"},
  {"9312.5", 2, "80mm", {"189230", "141923", "189390", "142083", "264.97", "260.10"}, "product rounded twice: 141922.5"},
  {"75000", 0, "80mm", {"1660398", "934021", "1660558", "934181", "1743.83", "2282.21"}, "stored 16:9 height factor"},
  {"", 0, "80mm", {"0", "0", "160", "160", "0.00", "0.00"}, "an empty diagonal is 0"},
  {"abc", 0, "80mm", {"0", "0", "160", "160", "0.00", "0.00"}, "no leading number is 0"},
  {"12abc", 0, "80mm", {"266", "149", "426", "309", "0.28", "0.37"}, "the leading number counts"},
  {"-100", 0, "80mm", {"-2214", "-1245", "-2054", "-1085", "-2.32", "-3.04"}, "negative diagonals flow through"},
  {"-0.01", 0, "80mm", {"0", "0", "160", "160", "0.00", "0.00"}, "negative zero shows as 0"},
  {"100", 0, "abc", {"2214", "1245", "2214", "1245", "2.32", "3.04"}, "a border without a number is 0"},
  {"100", 0, "12.25mm", {"2214", "1245", "2239", "1270", "2.32", "3.04"}, "typed border: 2238.5 rounds up"},
  {"100", -1, "80mm", {"", "", "160", "160", "0.00", "0.00"}, "no selection keeps the empty captions"},
  {"1e13", 0, "80mm", {"2.213864e+014", "1.245362e+014", "2.213864000002e+014", "1.245362000002e+014",
                       "232511145071.90", "304294603277.00"}, "exponent texts; the border while it survives"},
  {"1e15", 0, "80mm", {"2.213864e+016", "1.245362e+016", "2.213864e+016", "1.245362e+016",
                       "2.325111450719e+013", "3.04294603277e+013"}, "the border lost in 13 digits"},
  {"1e307", 0, "80mm", {"1.#INF", "1.245362e+308", "161", "1.245362e+308", "2.325111450719e+305", "0.00"},
   "1.#INF reads back as 1; the near quotient keeps its extended range"},
  {"1e400", 0, "80mm", {"1.#INF", "1.#INF", "161", "161", "0.00", "0.00"}, "an infinite diagonal"},
};
// clang-format on

const uint32_t kResultLabels[6] = {unit::kPictureWidth, unit::kPictureHeight, unit::kFrameWidth,
                                   unit::kFrameHeight,  unit::kNearDistance,          unit::kFarDistance};

// Names for the accesses a run can make, each a direction, a unit and a property, so that the
// expected sequences below read like the handler's steps.
constexpr PropertyAccess kSelection{PropertyAccess::kRead, unit::kAspectRatio, property::kComboBoxCurrentSelection};
constexpr PropertyAccess kDiagonalRead{PropertyAccess::kRead, unit::kDiagonal, property::kEditBoxContent};
constexpr PropertyAccess kBorderRead{PropertyAccess::kRead, unit::kBorder, property::kComboBoxContent};
// The picture captions are inputs as well as results: the frame and the distances read them back
// after they are written.
constexpr PropertyAccess kWidthRead{PropertyAccess::kRead, unit::kPictureWidth, property::kLabelCaption};
constexpr PropertyAccess kHeightRead{PropertyAccess::kRead, unit::kPictureHeight, property::kLabelCaption};
constexpr PropertyAccess kWidthWrite{PropertyAccess::kWrite, unit::kPictureWidth, property::kLabelCaption};
constexpr PropertyAccess kHeightWrite{PropertyAccess::kWrite, unit::kPictureHeight, property::kLabelCaption};
constexpr PropertyAccess kFrameWidthWrite{PropertyAccess::kWrite, unit::kFrameWidth, property::kLabelCaption};
constexpr PropertyAccess kFrameHeightWrite{PropertyAccess::kWrite, unit::kFrameHeight, property::kLabelCaption};
constexpr PropertyAccess kNearWrite{PropertyAccess::kWrite, unit::kNearDistance, property::kLabelCaption};
constexpr PropertyAccess kFarWrite{PropertyAccess::kWrite, unit::kFarDistance, property::kLabelCaption};

// A run's reads and writes in their order. First the three tests by the
// selection they see (-1, 0, 1, 2): each reads the selection anew, and the
// one that matches reads the diagonal again for the width.
// clang-format off
const std::vector<PropertyAccess> kPictureSteps[4] = {
  {kSelection, kSelection, kSelection},
  {kSelection, kDiagonalRead, kHeightWrite, kDiagonalRead, kWidthWrite, kSelection, kSelection},
  {kSelection, kSelection, kDiagonalRead, kHeightWrite, kDiagonalRead, kWidthWrite, kSelection},
  {kSelection, kSelection, kSelection, kDiagonalRead, kHeightWrite, kDiagonalRead, kWidthWrite},
};
// Then in every run the frame width and height, each side read before the
// border, and the near and far distances: 11 reads and 6 writes in all, 9
// and 4 when no test matches.
const PropertyAccess kFrameAndDistances[] = {
  kWidthRead, kBorderRead, kFrameWidthWrite, kHeightRead, kBorderRead, kFrameHeightWrite,
  kHeightRead, kNearWrite, kWidthRead, kFarWrite,
};
// clang-format on

std::vector<PropertyAccess> RunSeeing(int selection) {
  // The shift by one maps selections -1 to 2 onto entries 0 to 3, so a value outside that range
  // must not be passed.
  std::vector<PropertyAccess> run = kPictureSteps[selection + 1];
  run.insert(run.end(), std::begin(kFrameAndDistances), std::end(kFrameAndDistances));
  return run;
}
}  // namespace

TEST_CASE("worked runs on a freshly loaded window") {
  for (const Row& r : kRows) {
    INFO("diagonal " << std::string(r.diagonal) << ", selection " << r.selection << ", border " << std::string(r.border)
                      << ": " << std::string(r.pins));
    // A new window for each row matters most without a selection: the picture captions must still
    // be empty, not left from the row before.
    W w;
    // Selection and border are set before the diagonal because neither starts a computation; the
    // handler reads both when the diagonal changes.
    w.ChooseRatio(r.selection);
    w.SetBorderText(r.border);
    // Taken once the inputs are in place, so the later comparison covers what the handler
    // allocates.
    size_t blocks = ValueHeapLiveBlocks();
    std::vector<PropertyAccess> run = w.AccessesDuring([&] { w.TypeDiagonal(r.diagonal); });
    for (int i = 0; i < 6; ++i) {
      INFO("caption " << i);
      // For 100 at 16:9 the products 2213.864 and 1245.362 become 2214 and 1245. The distances
      // agree with half a side over the tangent of its viewing angle: 622.5 / tan(0.26167) is
      // about 2324 mm, shown as 2.32, and 1107 / tan(0.34889) is about 3043 mm, shown as 3.04.
      CHECK(w.Caption(kResultLabels[i]) == std::string(r.captions[i]));
    }
    // Compares the whole sequence, so an extra, missing or swapped access fails even when the
    // captions come out right.
    CHECK(run == RunSeeing(r.selection));
    CHECK(ValueHeapLiveBlocks() == blocks);  // every text released
    // The two throw distances belong to the ratio boxes, and a change of diagonal must leave them
    // empty.
    CHECK(w.Caption(unit::kMinDistance).empty());
    CHECK(w.Caption(unit::kMaxDistance).empty());
  }
}

TEST_CASE("no selection keeps the previous picture captions and refreshes the rest from them") {
  W w;
  w.TypeCharacters(unit::kDiagonal, "100");
  CHECK(w.Caption(unit::kPictureWidth) == "2214");
  // From here on the picture captions stay at 2214 and 1245, whatever is typed as the diagonal.
  w.ChooseRatio(-1);
  w.TypeDiagonal("");
  w.TypeDiagonal("5");
  w.SetBorderText("70mm");  // recomputes nothing by itself
  // Still 2214 + 160, from the border in force at the last change of the diagonal.
  CHECK(w.Caption(unit::kFrameWidth) == "2374");
  w.TypeDiagonal("50");
  // The border of 70 now adds 140 to each kept side, giving 2354 and 1385. The distances do not
  // move, because they depend on the kept captions and not on the new diagonal of 50.
  const char* expected[6] = {"2214", "1245", "2354", "1385", "2.32", "3.04"};
  for (int i = 0; i < 6; ++i) {
    INFO("caption " << i);
    CHECK(w.Caption(kResultLabels[i]) == std::string(expected[i]));
  }
}

TEST_CASE("choosing a ratio or border recomputes nothing until the diagonal changes") {
  W w;
  w.TypeCharacters(unit::kDiagonal, "100");
  w.ChooseRatio(2);
  w.SetBorderText("10mm");
  CHECK(w.Caption(unit::kPictureWidth) == "2214");
  CHECK(w.Caption(unit::kFrameWidth) == "2374");
  w.TypeDiagonal("100");  // the same text typed again is a change all the same
  // The waiting choices take effect together: 100 x 20.32 is 2032, and twice the border of 10
  // makes the frame 2052.
  CHECK(w.Caption(unit::kPictureWidth) == "2032");
  CHECK(w.Caption(unit::kFrameWidth) == "2052");
}

TEST_CASE("full-width digits and leading blanks read like their ASCII forms") {
  // The last border is written as two literals because a hexadecimal escape takes in as many hex
  // digits as follow; joined, the 80 would become part of the escape.
  struct Case { const char* diagonal; const char* border; } cases[] = {
      {"１００", "８０ｍｍ"}, {"　100", " 80mm"}, {"\t100", "\x20\x20" "80"},
  };
  for (const Case& c : cases) {
    INFO(std::string(c.diagonal) << " / " << std::string(c.border));
    W w;
    // The table is UTF-8 while the controls hold GBK, so full-width characters must be converted
    // before they are typed.
    w.SetBorderText(Gbk(c.border));
    w.TypeDiagonal(Gbk(c.diagonal));
    CHECK(w.Caption(unit::kPictureWidth) == "2214");
    CHECK(w.Caption(unit::kFrameWidth) == "2374");
    CHECK(w.Caption(unit::kFrameHeight) == "1405");
  }
}

// By their bits: the far angle one unit in the last place up moves no shown
// distance for any whole-number picture side up to 1e8 mm, so no worked run
// can tell it from the stored one.
TEST_CASE("the constant area holds every constant bit for bit") {
  // The bits are the IEEE 754 pattern of the double. For 1000.0, the exponent field 0x408 stands
  // for 2^9 and the fraction for 1.953125, and 512 x 1.953125 is 1000. A last place can matter:
  // 1187.5 x 15.24 is exactly 18097.5 and would round up, while the stored 4:3 height factor, just
  // below 15.24, gives 18097.
  struct Constant { const char* name; size_t offset; uint64_t bits; } constants[] = {
      {"16:9 height factor 12.453619999999999", offsetof(ConstantArea, height_factor_16_9), 0x4028E840E1719F7F},
      {"16:9 width factor 22.13864", offsetof(ConstantArea, width_factor_16_9), 0x4036237DE939EADD},
      {"2.35:1 height factor 9.94664", offsetof(ConstantArea, height_factor_2_35_1), 0x4023E4ADFF822BBF},
      {"2.35:1 width factor 23.375619999999998", offsetof(ConstantArea, width_factor_2_35_1), 0x40376028A1DFB938},
      {"4:3 height factor 15.239999999999998", offsetof(ConstantArea, height_factor_4_3), 0x402E7AE147AE147A},
      {"4:3 width factor 20.32", offsetof(ConstantArea, width_factor_4_3), 0x403451EB851EB852},
      {"millimetres per metre 1000.0", offsetof(ConstantArea, millimetres_per_metre), 0x408F400000000000},
      {"near viewing angle 0.26166666666666666", offsetof(ConstantArea, near_viewing_angle), 0x3FD0BF258BF258BF},
      {"far viewing angle 0.3488888888888889", offsetof(ConstantArea, far_viewing_angle), 0x3FD654320FEDCBAA},
  };
  // Turns the bits into text so that a failed comparison prints both patterns in hexadecimal.
  auto hex = [](uint64_t bits) {
    std::ostringstream out;
    out << "0x" << std::hex << std::uppercase << bits;
    return out.str();
  };
  CHECK(kConstantArea.empty_text == '\0');
  for (const Constant& c : constants) {
    uint64_t bits;  // the area is packed: its doubles are read byte by byte
    std::memcpy(&bits, reinterpret_cast<const char*>(&kConstantArea) + c.offset, sizeof bits);
    INFO(std::string(c.name));
    CHECK(hex(bits) == hex(c.bits));
  }
}
