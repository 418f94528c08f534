// MainWindow's unit table as the tests expect it, in table order: written out
// independently of the definition file so a slip in either shows. The units
// the routines use carry the program's own names for their identifiers, so a
// slip there shows too; every other identifier a test needs comes from here,
// by the unit's name.
#pragma once
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "calculator/main_window_ids.h"

struct ExpectedUnit {
  uint32_t id;
  const char* kind;
  const char* name;    // UTF-8
  const char* parent;  // UTF-8; "" for the window
  int left, top;       // in the parent
  int window_left, window_top;
  int width, height;
  bool tab_stop;
};

inline constexpr ExpectedUnit kExpectedUnits[] = {
    {0x16010108, "Label", "修改对角线尺寸请重新输入2", "分组框2", 366, 64, 374, 272, 162, 24, false},
    {0x16010107, "Label", "修改对角线尺寸请重新输入1", "分组框1", 288, 64, 296, 73, 240, 24, false},
    {0x160100fd, "Label", "修改对角线尺寸请重新输入", "分组框2", 365, 24, 373, 232, 168, 24, false},
    {0x160100ab, "Label", "混响6", "分组框1", 152, 70, 160, 79, 19, 23, false},
    {unit::kBorder, "ComboBox", "边框组合", "分组框3", 194, 12, 210, 35, 64, 20, true},
    {0x160100a7, "Label", "边框宽度", "分组框3", 131, 10, 147, 33, 55, 24, false},
    {unit::kAspectRatio, "ComboBox", "组合框1", "分组框3", 48, 12, 64, 35, 72, 20, true},
    {unit::kFrameHeight, "Label", "外框总高", "分组框1", 272, 144, 280, 153, 96, 24, false},
    {unit::kFrameWidth, "Label", "外框总长", "分组框1", 88, 144, 96, 153, 96, 24, false},
    {unit::kPictureHeight, "Label", "投影高度", "分组框1", 272, 104, 280, 113, 96, 24, false},
    {unit::kPictureWidth, "Label", "投影宽度", "分组框1", 88, 104, 96, 113, 96, 24, false},
    {unit::kMaxDistance, "Label", "最大距离", "分组框2", 270, 64, 278, 272, 96, 24, false},
    {0x1601009b, "Label", "最大距离1", "分组框2", 192, 64, 200, 272, 80, 24, false},
    {unit::kMaxThrowRatio, "EditBox", "最大投射比", "分组框2", 271, 24, 279, 232, 96, 24, true},
    {0x16010099, "Label", "最大投射比1", "分组框2", 193, 24, 201, 232, 72, 24, false},
    {unit::kMinThrowRatio, "EditBox", "最小投射比", "分组框2", 88, 24, 96, 232, 96, 24, true},
    {0x16010097, "Label", "最小投射比1", "分组框2", 8, 24, 16, 232, 80, 24, false},
    {0x16010090, "Label", "外框总高1", "分组框1", 190, 144, 198, 153, 80, 24, false},
    {0x1601008d, "Label", "外框总长1", "分组框1", 8, 144, 16, 153, 88, 24, false},
    {0x1601008b, "Label", "投影高度1", "分组框1", 188, 104, 196, 113, 84, 24, false},
    {0x16010089, "Label", "投影宽度1", "分组框1", 8, 104, 16, 113, 80, 24, false},
    {unit::kFarDistance, "Label", "观影距离大", "分组框1", 166, 64, 174, 73, 34, 24, false},
    {unit::kNearDistance, "Label", "观影距离小", "分组框1", 124, 64, 132, 73, 28, 24, false},
    {0x16010086, "Label", "混响1", "分组框1", 8, 64, 16, 73, 112, 24, false},
    {unit::kDiagonal, "EditBox", "对角线尺寸", "分组框1", 414, 25, 422, 34, 108, 24, true},
    {0x16010084, "Label", "对角线尺寸1", "分组框1", 288, 24, 296, 33, 112, 24, false},
    {0x16010076, "Label", "比例", "分组框3", 8, 9, 24, 32, 48, 24, false},
    {0x16010075, "GroupBox", "分组框3", "分组框1", 8, 14, 16, 23, 520, 39, false},
    {0x1601006d, "PicBox", "图片框1", "", 544, 19, 544, 19, 432, 298, false},
    {unit::kMinDistance, "Label", "最小距离", "分组框2", 87, 64, 95, 272, 96, 24, false},
    {0x1601006a, "Label", "最小距离1", "分组框2", 8, 64, 16, 272, 80, 24, false},
    {0x16010015, "GroupBox", "分组框1", "", 8, 9, 8, 9, 536, 189, false},
    {0x16010013, "HyperLinker", "超级链接框1", "外形框1", 743, 8, 727, 336, 168, 24, false},
    {0x16010012, "Label", "标签1", "外形框1", 24, 8, 8, 336, 208, 24, false},
    {0x16010011, "ShapeBox", "外形框1", "", -16, 328, -16, 328, 992, 40, false},
    {0x16010053, "GroupBox", "分组框2", "", 8, 208, 8, 208, 536, 112, false},
};

// The eight labels the routines write their results into, each storing the
// I-beam pointer.
inline constexpr UnitId kExpectedResultLabels[] = {
    unit::kPictureWidth, unit::kPictureHeight, unit::kFrameWidth,  unit::kFrameHeight,
    unit::kNearDistance, unit::kFarDistance,   unit::kMinDistance, unit::kMaxDistance,
};

// What each unit shows right after start (UTF-8), in table order: a label's
// or a group box's caption, an edit box's content, a combo box's field. The
// picture box and the shape box show no text; the link and 标签1 show these
// beginnings, followed by the maker's settings that the definition holds.
struct ExpectedText {
  const char* unit;
  const char* text;
};
inline constexpr ExpectedText kExpectedStartTexts[] = {
    {"修改对角线尺寸请重新输入2", "（注意：投影机镜头到幕布）"},
    {"修改对角线尺寸请重新输入1", "（修改比例、边框后请重新输入对角线尺寸）"},
    {"修改对角线尺寸请重新输入", "（修改对角线尺寸后重新输入）"},
    {"混响6", "~"},
    {"边框组合", "80mm"},
    {"边框宽度", "边框宽度："},
    {"组合框1", "16：9"},
    {"外框总高", ""},
    {"外框总长", ""},
    {"投影高度", ""},
    {"投影宽度", ""},
    {"最大距离", ""},
    {"最大距离1", "最大距离(m)："},
    {"最大投射比", ""},
    {"最大投射比1", "最大投射比："},
    {"最小投射比", ""},
    {"最小投射比1", "最小投射比："},
    {"外框总高1", "外框高度(mm)："},
    {"外框总长1", "外框宽度(mm)："},
    {"投影高度1", "投影高度(mm)："},
    {"投影宽度1", "投影宽度(mm)："},
    {"观影距离大", ""},
    {"观影距离小", ""},
    {"混响1", "THX建议观影距离(m)："},
    {"对角线尺寸", ""},
    {"对角线尺寸1", "对角线尺寸（英寸）："},
    {"比例", "比例："},
    {"分组框3", ""},
    {"最小距离", ""},
    {"最小距离1", "最小距离(m)："},
    {"分组框1", "框架幕尺寸计算"},
    {"分组框2", "投影距离计算"},
};
inline constexpr ExpectedText kExpectedLinkTextStart = {"超级链接框1", "技术支持："};
inline constexpr ExpectedText kExpectedMakerTextStart = {"标签1", "Morvane，微信公众号："};

// The text the table gives the unit named `unit`.
constexpr const char* ExpectedStartText(std::string_view unit) {
  for (const ExpectedText& t : kExpectedStartTexts)
    if (unit == t.unit) return t.text;
  throw std::logic_error("no start text for that unit");
}

// The identifier of the window's own entry in its unit table.
inline constexpr UnitId kExpectedOwnEntryId = 0x06010000;

// Valid identifiers that the definition gives nothing: a window beside
// MainWindow, and a unit of none of the tables.
inline constexpr WindowId kAbsentWindowId = 0x52010002;
inline constexpr UnitId kAbsentUnitId = 0x16019999;
static_assert(IsWindowIdentifier(kAbsentWindowId) && IsValidIdentifier(kAbsentUnitId));

// The unit the table names `name` (UTF-8), and its identifier; as a
// constant, a name not in the table does not compile.
constexpr const ExpectedUnit& ExpectedUnitNamed(std::string_view name) {
  for (const ExpectedUnit& e : kExpectedUnits)
    if (name == e.name) return e;
  throw std::logic_error("no unit of that name");
}
constexpr UnitId ExpectedUnitId(std::string_view name) { return ExpectedUnitNamed(name).id; }
// The name (UTF-8) of the unit with identifier `id`.
constexpr const char* ExpectedUnitName(UnitId id) {
  for (const ExpectedUnit& e : kExpectedUnits)
    if (e.id == id) return e.name;
  throw std::logic_error("no unit of that identifier");
}

// The system class whose control a kind's unit is, or null for the kinds
// that draw themselves (their classes are the runtime's own).
constexpr const wchar_t* StandardClassOf(std::string_view kind) {
  if (kind == "EditBox") return L"Edit";
  if (kind == "ComboBox") return L"ComboBox";
  if (kind == "GroupBox") return L"Button";
  return nullptr;
}
