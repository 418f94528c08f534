// The identifiers of MainWindow and of the units the routines read and write,
// and the handler offsets by which its definition names the routines.
#pragma once
#include <cstdint>

#include "runtime_interface/identifiers.h"

inline constexpr WindowId kMainWindow = 0x52010001;

namespace unit {
inline constexpr UnitId kAspectRatio = 0x160100a6;     // 组合框1: ComboBox, the selection counts
inline constexpr UnitId kBorder = 0x160100a8;          // 边框组合: ComboBox, the text counts
inline constexpr UnitId kDiagonal = 0x16010085;        // 对角线尺寸: EditBox, inches
inline constexpr UnitId kPictureHeight = 0x160100a3;   // 投影高度: Label, mm
inline constexpr UnitId kPictureWidth = 0x160100a2;    // 投影宽度: Label, mm
inline constexpr UnitId kFrameWidth = 0x160100a4;      // 外框总长: Label, mm
inline constexpr UnitId kFrameHeight = 0x160100a5;     // 外框总高: Label, mm
inline constexpr UnitId kNearDistance = 0x16010087;    // 观影距离小: Label, m
inline constexpr UnitId kFarDistance = 0x16010088;     // 观影距离大: Label, m
inline constexpr UnitId kMinThrowRatio = 0x16010098;   // 最小投射比: EditBox
inline constexpr UnitId kMaxThrowRatio = 0x1601009a;   // 最大投射比: EditBox
inline constexpr UnitId kMinDistance = 0x1601006c;     // 最小距离: Label, m
inline constexpr UnitId kMaxDistance = 0x1601009c;     // 最大距离: Label, m
}  // namespace unit

// Counted from CodeStart, as each EventBinding stores them.
namespace routine_offset {
inline constexpr int32_t kOnMinThrowRatioChanged = 0;
inline constexpr int32_t kOnMaxThrowRatioChanged = 303;
inline constexpr int32_t kOnDiagonalChanged = 606;
}  // namespace routine_offset
