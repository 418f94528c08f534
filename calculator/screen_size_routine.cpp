// OnDiagonalChanged: from the diagonal, the aspect ratio's selection and the
// border text to the picture size, the framed size and the viewing distances.
//
// The picture captions are the routine's working storage: the later steps
// read back, as text, the captions the earlier ones wrote, so every frame
// size and distance starts from the shown whole number (11 in at 16:9 writes
// a width of 244, and the far distance is taken from 244, not 243.52504).
#include "calculator/event_routines.h"
#include "calculator/extended.h"
#include "calculator/main_window_ids.h"
#include "calculator/unit_values.h"
#include "runtime_interface/constant_area.h"

namespace {

constexpr double kBorderSides = 2.0;  // the border lies on both sides
constexpr double kHalf = 0.5;

// Writes the picture height and width for one selection: the diagonal is
// read afresh for each side.
void WritePictureSize(double height_factor, double width_factor) {
  double d = ReadNumber(unit::kDiagonal, property::kEditBoxContent);
  WriteWholeNumber(unit::kPictureHeight, ProductToDouble(d, height_factor));
  d = ReadNumber(unit::kDiagonal, property::kEditBoxContent);
  WriteWholeNumber(unit::kPictureWidth, ProductToDouble(d, width_factor));
}

void WriteFrameSide(UnitId picture_side, UnitId frame_side) {
  double side = ReadNumber(picture_side, property::kLabelCaption);
  double border = ReadNumber(unit::kBorder, property::kComboBoxContent);
  double both_borders = ProductToDouble(border, kBorderSides);
  WriteWholeNumber(frame_side, SumToDouble(side, both_borders));
}

// Half the picture side over the tangent of the viewing angle, in metres.
// The quotient keeps its 64 bits and extended range through the division by
// 1000, so a side beyond ~9.6e307 mm still gives a finite distance.
void WriteViewingDistance(UnitId picture_side, double angle, UnitId distance) {
  double side = ReadNumber(picture_side, property::kLabelCaption);
  double half = ProductToDouble(side, kHalf);
  double tangent = TangentOf(angle);
  Extended quotient = Extended(half) / Extended(tangent);
  WriteTwoDecimals(distance, double(quotient / Extended(kConstantArea.millimetres_per_metre)));
}

}  // namespace

void OnDiagonalChanged() {
  const ConstantArea& k = kConstantArea;
  // Three separate tests, each reading the selection anew; any other
  // selection (-1: none) keeps the picture captions as they are.
  if (ReadSelection(unit::kAspectRatio) == 0) WritePictureSize(k.height_factor_16_9, k.width_factor_16_9);
  if (ReadSelection(unit::kAspectRatio) == 1) WritePictureSize(k.height_factor_2_35_1, k.width_factor_2_35_1);
  if (ReadSelection(unit::kAspectRatio) == 2) WritePictureSize(k.height_factor_4_3, k.width_factor_4_3);

  WriteFrameSide(unit::kPictureWidth, unit::kFrameWidth);
  WriteFrameSide(unit::kPictureHeight, unit::kFrameHeight);

  WriteViewingDistance(unit::kPictureHeight, k.near_viewing_angle, unit::kNearDistance);
  WriteViewingDistance(unit::kPictureWidth, k.far_viewing_angle, unit::kFarDistance);
}
