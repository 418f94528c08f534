// OnMinThrowRatioChanged and OnMaxThrowRatioChanged: the picture width shown
// in 投影宽度 times the typed throw ratio, in metres. They are twins that
// differ only in their ratio box and their result label.
#include "calculator/event_routines.h"
#include "calculator/extended.h"
#include "calculator/main_window_ids.h"
#include "calculator/unit_values.h"
#include "runtime_interface/constant_area.h"

namespace {

// The product is rounded to double before the division (two roundings in a
// row: 18625 x 8.12 lands on 151235, not 151234.99999999997); the quotient
// by 1000 is then the double nearest P / 1000.
void WriteThrowDistance(UnitId ratio_box, UnitId distance) {
  double width = ReadNumber(unit::kPictureWidth, property::kLabelCaption);
  double ratio = ReadNumber(ratio_box, property::kEditBoxContent);
  double millimetres = ProductToDouble(width, ratio);
  double metres = double(Extended(millimetres) / Extended(kConstantArea.millimetres_per_metre));
  WriteTwoDecimals(distance, metres);
}

}  // namespace

void OnMinThrowRatioChanged() { WriteThrowDistance(unit::kMinThrowRatio, unit::kMinDistance); }

void OnMaxThrowRatioChanged() { WriteThrowDistance(unit::kMaxThrowRatio, unit::kMaxDistance); }
