// The program's block of read-only constants: a one-byte empty text, then the
// nine doubles of the event routines, packed (73 bytes). The runtime never
// releases anything inside it.
#pragma once
#include <cstdint>

#pragma pack(push, 1)
struct ConstantArea {
  char empty_text;  // passed to ToNumber wherever a property read gave no text
  double height_factor_16_9;
  double width_factor_16_9;
  double height_factor_2_35_1;
  double width_factor_2_35_1;
  double height_factor_4_3;
  double width_factor_4_3;
  double millimetres_per_metre;
  double near_viewing_angle;
  double far_viewing_angle;
};
#pragma pack(pop)
static_assert(sizeof(ConstantArea) == 73);

extern const ConstantArea kConstantArea;
