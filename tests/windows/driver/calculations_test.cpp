// The calculations through the real window, driven the way a person uses it:
// diagonals and throw ratios typed character by character, aspect ratios and
// borders chosen from the lists or typed, boxes cleared, full-width digits
// pasted and typed. The expected texts are the worked rows of the screen-size
// and projector-distance tables; a few intermediate keystrokes are worked out
// from the same formulas and say so.
//
// Every diagonal keystroke also checks that the projector distances and the
// two combo boxes stay as they were, and every ratio keystroke that the six
// size labels and the other distance do: nothing but its own edit box drives
// a result.
#include <doctest/doctest.h>

#include <iterator>

#include "tests/windows/driver/calculator_window.h"

namespace {

const char* const kSizeLabels[] = {"投影宽度", "投影高度", "外框总长", "外框总高", "观影距离小", "观影距离大"};

struct SizeTexts {
  const char* width;
  const char* height;
  const char* outer_width;
  const char* outer_height;
  const char* near_distance;  // "near" and "far" are taken by windows.h
  const char* far_distance;

  std::string Text() const {
    return std::string(width) + " | " + height + " | " + outer_width + " | " + outer_height + " | " + near_distance +
           " | " + far_distance;
  }
};

// The results of a run with no number typed (or one that rounds to zero)
// and the 80mm border.
constexpr SizeTexts kZeroSizes = {"0", "0", "160", "160", "0.00", "0.00"};

// A started calculator whose edits check what must not change.
class Session {
 public:
  Session() { REQUIRE_MESSAGE(calculator_.Start(TAVELIN_PROGRAM), calculator_.Error()); }
  Calculator& Window() { return calculator_; }

  std::string Sizes() const {
    std::string text = calculator_.Text(kSizeLabels[0]);
    for (size_t i = 1; i < std::size(kSizeLabels); ++i) text += " | " + calculator_.Text(kSizeLabels[i]);
    return text;
  }
  std::string Distances() const { return calculator_.Text("最小距离") + " | " + calculator_.Text("最大距离"); }
  std::string Lists() const {
    return calculator_.Text("组合框1") + " " + std::to_string(driver::ComboSelection(calculator_.Unit("组合框1"))) +
           " | " + calculator_.Text("边框组合");
  }

  // Clears the diagonal box and types `diagonal` one character at a time.
  // `after_each`, when given, holds the expected sizes after the clearing
  // (index 0) and after each character; null entries are not pinned.
  void TypeDiagonal(const std::wstring& diagonal, const std::vector<const SizeTexts*>& after_each = {}) {
    const std::string distances = Distances(), lists = Lists();
    std::wstring typed;
    auto check = [&](size_t step) {
      CAPTURE(driver::Utf8(typed));
      CHECK(Distances() == distances);
      CHECK(Lists() == lists);
      if (step < after_each.size() && after_each[step]) CHECK(Sizes() == after_each[step]->Text());
    };
    if (!calculator_.Text("对角线尺寸").empty()) {
      REQUIRE(calculator_.Clear("对角线尺寸"));
      check(0);
    }
    for (size_t i = 0; i < diagonal.size(); ++i) {
      typed += diagonal[i];
      REQUIRE(calculator_.Type("对角线尺寸", diagonal.substr(i, 1)));
      check(i + 1);
    }
  }

  // Clears a ratio box and types `ratio`; `after_each` as for the diagonal,
  // holding distance texts.
  void TypeRatio(const char* box, const std::wstring& ratio, const std::vector<const char*>& after_each = {}) {
    const char* label = std::string(box) == "最小投射比" ? "最小距离" : "最大距离";
    const char* other = std::string(box) == "最小投射比" ? "最大距离" : "最小距离";
    const std::string sizes = Sizes(), other_text = calculator_.Text(other);
    std::wstring typed;
    auto check = [&](size_t step) {
      CAPTURE(driver::Utf8(typed));
      CHECK(Sizes() == sizes);
      CHECK(calculator_.Text(other) == other_text);
      if (step < after_each.size() && after_each[step]) CHECK(calculator_.Text(label) == std::string(after_each[step]));
    };
    if (!calculator_.Text(box).empty()) {
      REQUIRE(calculator_.Clear(box));
      check(0);
    }
    for (size_t i = 0; i < ratio.size(); ++i) {
      typed += ratio[i];
      REQUIRE(calculator_.Type(box, ratio.substr(i, 1)));
      check(i + 1);
    }
  }

  // Sets the border field: a list item by its index, or typed text.
  void SetBorder(int item, const std::wstring& typed) {
    const std::string sizes = Sizes();
    if (item >= 0) {
      REQUIRE(calculator_.Choose("边框组合", item));
      CHECK(driver::ComboSelection(calculator_.Unit("边框组合")) == item);
    } else {
      REQUIRE(calculator_.Replace("边框组合", typed));
      CHECK(calculator_.Text("边框组合") == driver::Utf8(typed));
    }
    CHECK(Sizes() == sizes);  // a border recomputes nothing
  }

  void SetRatio(int selection) {
    HWND combo = calculator_.Unit("组合框1");
    if (driver::ComboSelection(combo) == selection) return;
    const std::string sizes = Sizes();
    REQUIRE(calculator_.Choose("组合框1", selection));
    CHECK(driver::ComboSelection(combo) == selection);
    CHECK(Sizes() == sizes);  // a ratio recomputes nothing
  }

 private:
  Calculator calculator_;
};

}  // namespace

TEST_CASE("the screen-size rows through the real window") {
  // In one window, one after the other: each row's diagonal is typed afresh
  // into the cleared box, so every result is made by that row's own run.
  struct Row {
    const char* diagonal;
    int selection;
    int border_item;            // an item of 边框组合's list, or -1: typed
    const wchar_t* border_text;  // typed into the field when border_item is -1
    SizeTexts expected;
    const char* pins;
  };
  const Row rows[] = {
      {"100", 0, 0, L"", {"2214", "1245", "2374", "1405", "2.32", "3.04"}, "16：9 factors"},
      {"100", 1, 0, L"", {"2338", "995", "2498", "1155", "1.86", "3.21"}, "2.35：1 factors"},
      {"100", 2, 0, L"", {"2032", "1524", "2192", "1684", "2.85", "2.79"}, "4：3: near above far"},
      {"120", 0, 2, L"", {"2657", "1494", "2687", "1524", "2.79", "3.65"}, "the 15mm list item"},
      {"11", 0, 0, L"", {"244", "137", "404", "297", "0.26", "0.34"}, "distances from the rounded caption"},
      {"35", 0, 0, L"", {"775", "436", "935", "596", "0.81", "1.07"}, "the far angle 20 × 3.14 ÷ 180"},
      {"12.5", 2, 0, L"", {"254", "191", "414", "351", "0.36", "0.35"}, "the 1e-12 nudge"},
      {"-12.5", 2, 0, L"", {"-254", "-191", "-94", "-31", "-0.36", "-0.35"}, "the nudge, negative"},
      {"1187.5", 2, 0, L"", {"24130", "18097", "24290", "18257", "33.79", "33.17"}, "the stored 4：3 height factor"},
      {"9312.5", 2, 0, L"", {"189230", "141923", "189390", "142083", "264.97", "260.10"}, "double rounding"},
      {"75000", 0, 0, L"", {"1660398", "934021", "1660558", "934181", "1743.83", "2282.21"},
       "the stored 16：9 height factor"},
      {"abc", 0, 0, L"", {"0", "0", "160", "160", "0.00", "0.00"}, "no leading number"},
      {"", 0, 0, L"", {"0", "0", "160", "160", "0.00", "0.00"}, "the box cleared"},
      {"12abc", 0, 0, L"", {"266", "149", "426", "309", "0.28", "0.37"}, "the leading number"},
      {"-100", 0, 0, L"", {"-2214", "-1245", "-2054", "-1085", "-2.32", "-3.04"}, "negative diagonal"},
      {"-0.01", 0, 0, L"", {"0", "0", "160", "160", "0.00", "0.00"}, "negative zero shown as 0"},
      {"100", 0, -1, L"abc", {"2214", "1245", "2214", "1245", "2.32", "3.04"}, "a border without a number"},
      {"100", 0, -1, L"12.25mm", {"2214", "1245", "2239", "1270", "2.32", "3.04"}, "a typed border, halves away"},
      {"1e13", 0, 0, L"",
       {"2.213864e+014", "1.245362e+014", "2.213864000002e+014", "1.245362000002e+014", "232511145071.90",
        "304294603277.00"},
       "exponent texts"},
      {"1e15", 0, 0, L"",
       {"2.213864e+016", "1.245362e+016", "2.213864e+016", "1.245362e+016", "2.325111450719e+013",
        "3.04294603277e+013"},
       "the border lost in 13 digits"},
      {"1e307", 0, 0, L"", {"1.#INF", "1.245362e+308", "161", "1.245362e+308", "2.325111450719e+305", "0.00"},
       "overflow; the extended quotient"},
      {"1e400", 0, 0, L"", {"1.#INF", "1.#INF", "161", "161", "0.00", "0.00"}, "an infinite diagonal"},
  };
  Session session;
  for (const Row& row : rows) {
    CAPTURE(std::string(row.diagonal));
    CAPTURE(row.selection);
    CAPTURE(std::string(row.pins));
    session.SetRatio(row.selection);
    session.SetBorder(row.border_item, row.border_text);
    if (*row.diagonal) {
      session.TypeDiagonal(driver::Wide(row.diagonal));
    } else {
      REQUIRE(session.Window().Clear("对角线尺寸"));
    }
    CHECK(session.Sizes() == row.expected.Text());
    CHECK(session.Distances() == " | ");  // no ratio was typed
  }
}

TEST_CASE("the results follow the diagonal keystroke by keystroke") {
  constexpr SizeTexts k1 = {"22", "12", "182", "172", "0.02", "0.03"};  // worked from the formulas
  constexpr SizeTexts k10 = {"221", "125", "381", "285", "0.23", "0.30"};  // worked from the formulas
  constexpr SizeTexts k100 = {"2214", "1245", "2374", "1405", "2.32", "3.04"};
  constexpr SizeTexts k12 = {"266", "149", "426", "309", "0.28", "0.37"};  // the 12abc row
  struct Row {
    const char* typed;
    std::vector<const SizeTexts*> after_each;  // after the clearing, then after each character
  };
  const Row rows[] = {
      {"100", {nullptr, &k1, &k10, &k100}},
      {"-0.01", {&kZeroSizes, &kZeroSizes, &kZeroSizes, &kZeroSizes, &kZeroSizes, &kZeroSizes}},
      {"abc", {&kZeroSizes, &kZeroSizes, &kZeroSizes, &kZeroSizes}},
      {"12abc", {&kZeroSizes, &k1, &k12, &k12, &k12, &k12}},
  };
  Session session;
  for (const Row& row : rows) {
    CAPTURE(std::string(row.typed));
    session.TypeDiagonal(driver::Wide(row.typed), row.after_each);
  }
}

TEST_CASE("choosing a ratio or a border changes no result until the diagonal is edited") {
  Session session;
  session.TypeDiagonal(L"100");
  REQUIRE(session.Sizes() == "2214 | 1245 | 2374 | 1405 | 2.32 | 3.04");
  // Each of these checks that the six results stay as they are.
  session.SetRatio(1);
  session.SetRatio(2);
  session.SetBorder(2, L"");
  session.SetBorder(-1, L"12.25mm");
  session.SetBorder(0, L"");
  CHECK(session.Sizes() == "2214 | 1245 | 2374 | 1405 | 2.32 | 3.04");
  // Editing the diagonal computes with what the lists now show: 4：3, 80mm.
  session.TypeDiagonal(L"100");
  CHECK(session.Sizes() == "2032 | 1524 | 2192 | 1684 | 2.85 | 2.79");
}

TEST_CASE("no aspect ratio selected: the picture captions keep their texts") {
  SUBCASE("on a fresh window they stay empty") {
    Session session;
    // Deleting the field's text takes the list's selection away.
    REQUIRE(session.Window().Clear("组合框1"));
    REQUIRE(driver::ComboSelection(session.Window().Unit("组合框1")) == -1);
    constexpr SizeTexts kNoPicture = {"", "", "160", "160", "0.00", "0.00"};
    session.TypeDiagonal(L"100", {nullptr, &kNoPicture, &kNoPicture, &kNoPicture});
  }
  SUBCASE("after a run with 100, 16：9 and 80mm, then 50 with the border changed before the last keystroke") {
    Session session;
    session.TypeDiagonal(L"100");
    const std::string after_100 = "2214 | 1245 | 2374 | 1405 | 2.32 | 3.04";
    REQUIRE(session.Sizes() == after_100);
    REQUIRE(session.Window().Clear("组合框1"));
    REQUIRE(driver::ComboSelection(session.Window().Unit("组合框1")) == -1);
    CHECK(session.Sizes() == after_100);
    // "5" replaces the selected "100": the captions stay, the rest is made again from them.
    REQUIRE(session.Window().Replace("对角线尺寸", L"5"));
    CHECK(session.Sizes() == after_100);
    session.SetBorder(1, L"");  // 70mm
    REQUIRE(session.Window().Type("对角线尺寸", L"0"));
    CHECK(session.Window().Text("对角线尺寸") == "50");
    CHECK(session.Sizes() == "2214 | 1245 | 2354 | 1385 | 2.32 | 3.04");
  }
}

TEST_CASE("full-width digits, pasted or typed, count as ASCII digits") {
  Session session;
  // A paste is one edit of the box: "１００" gives what typing 100 gives.
  REQUIRE(session.Window().Paste("对角线尺寸", L"\xFF11\xFF10\xFF10"));
  CHECK(session.Window().Text("对角线尺寸") == "１００");
  CHECK(session.Sizes() == "2214 | 1245 | 2374 | 1405 | 2.32 | 3.04");
  // A border with an ideographic space and full-width digits counts as 15mm.
  session.SetBorder(-1, L"\x3000\xFF11\xFF15mm");
  session.TypeDiagonal(L"\xFF11\xFF12\xFF10");  // １２０
  CHECK(session.Sizes() == "2657 | 1494 | 2687 | 1524 | 2.79 | 3.65");
  // A throw ratio pasted in full-width digits and point.
  session.SetBorder(0, L"");
  session.TypeDiagonal(L"100");
  REQUIRE(session.Window().Paste("最大投射比", L"\xFF11\xFF0E\xFF15"));  // １．５
  CHECK(session.Window().Text("最大距离") == "3.32");
}

TEST_CASE("the projector-distance rows through the real window") {
  struct Row {
    const char* diagonal;  // typed first to make the width caption, or null: leave it
    const char* width;     // what 投影宽度 then reads
    const char* box;
    const wchar_t* ratio;
    const char* distance;
    const char* point;
  };
  const Row rows[] = {
      {"100", "2214", "最小投射比", L"1.2", "2.66", ""},
      {nullptr, "2214", "最大投射比", L"1.5", "3.32", ""},
      {nullptr, "2214", "最小投射比", L"", "0.00", "a cleared ratio box"},
      {nullptr, "2214", "最大投射比", L"abc", "0.00", ""},
      {nullptr, "2214", "最小投射比", L"-1.2", "-2.66", "negative ratios"},
      {nullptr, "2214", "最大投射比", L"1.5:1", "3.32", "only the leading number"},
      {nullptr, "2214", "最小投射比", L"1\xFF0C" L"5", "2.21", "the full-width comma ends the number"},
      {nullptr, "2214", "最大投射比", L"1e12", "2214000000000.00", ""},
      {nullptr, "2214", "最小投射比", L"1e15", "2.214e+015", "exponent form"},
      {nullptr, "2214", "最大投射比", L"1e400", "1.#INF", "an infinite ratio"},
      {"100.05", "2215", "最小投射比", L"1", "2.22", "2.215 away from zero"},
      {"45.17", "1000", "最大投射比", L"1.005", "1.01", "the 1e-12 of FormatNumber"},
      {nullptr, "1000", "最小投射比", L"1e15", "1e+015.00", "exponent form without a point"},
      {"841.3", "18625", "最大投射比", L"8.12", "151.24", "the product rounded twice"},
      {"571.4", "12650", "最小投射比", L"5.1", "64.51", "64.515 shown rounded down"},
  };
  Session session;
  for (const Row& row : rows) {
    CAPTURE(std::string(row.width));
    CAPTURE(driver::Utf8(row.ratio));
    CAPTURE(std::string(row.point));
    if (row.diagonal) session.TypeDiagonal(driver::Wide(row.diagonal));  // leaves both distances alone
    REQUIRE(session.Window().Text("投影宽度") == std::string(row.width));
    if (*row.ratio) {
      session.TypeRatio(row.box, row.ratio);
    } else {
      REQUIRE(session.Window().Clear(row.box));
    }
    CHECK(session.Window().Text(std::string(row.box) == "最小投射比" ? "最小距离" : "最大距离") == std::string(row.distance));
  }
}

TEST_CASE("typing a throw ratio shows the distance after every keystroke") {
  Session session;
  session.TypeDiagonal(L"100");
  for (const char* box : {"最小投射比", "最大投射比"}) {
    CAPTURE(std::string(box));
    session.TypeRatio(box, L"1.25", {nullptr, "2.21", "2.21", "2.66", "2.77"});
    const char* label = std::string(box) == "最小投射比" ? "最小距离" : "最大距离";
    REQUIRE(session.Window().Clear(box));
    CHECK(session.Window().Text(label) == "0.00");  // not an empty label
  }
}

TEST_CASE("with no diagonal typed yet the width counts as 0") {
  struct Row {
    const char* box;
    const wchar_t* ratio;
    const char* distance;
  };
  const Row rows[] = {
      {"最小投射比", L"1.2", "0.00"},
      {"最大投射比", L"-1", "0.00"},     // a negative zero, written without a sign
      {"最小投射比", L"1e400", "-1.#IND"},  // 0 times an infinity
  };
  Session session;
  for (const Row& row : rows) {
    CAPTURE(driver::Utf8(row.ratio));
    session.TypeRatio(row.box, row.ratio);
    CHECK(session.Window().Text("投影宽度").empty());
    CHECK(session.Window().Text(std::string(row.box) == "最小投射比" ? "最小距离" : "最大距离") == std::string(row.distance));
  }
}
