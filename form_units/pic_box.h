// PicBox: a stored picture, decoded once when the unit is created and drawn
// by the display mode over the box's background.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "form_runtime/unit.h"
#include "form_units/unit_settings.h"

// 32-bit pixels, blue, green, red, alpha in memory order, rows top to bottom.
struct DecodedPicture {
  int32_t width = 0, height = 0;
  std::vector<uint8_t> bgra;
  bool Empty() const { return width == 0 || height == 0; }
};

// Recognises the picture by its content and decodes it; PNG is the one
// format the window stores. An unrecognised or undecodable picture gives an
// empty result.
DecodedPicture DecodePicture(const std::string& bytes);

// Blends every pixel whose alpha is below 255 with the background colour
// (0x00BBGGRR), channel by channel: c * f + b * (1 - f) with f = alpha * (1/255),
// truncated toward zero and limited to 0 .. 255. Opaque pixels stay as they are.
void BlendWithBackground(DecodedPicture& picture, uint32_t background_rgb);

struct PictureRect {
  int32_t left = 0, top = 0, width = 0, height = 0;
  bool operator==(const PictureRect&) const = default;
};
// Where a picture of the given size lands in a box of the given size.
PictureRect PlacePicture(int32_t display_mode, int32_t box_width, int32_t box_height, int32_t picture_width,
                         int32_t picture_height);

class PicBox final : public Unit {
 public:
  using Unit::Unit;
  bool ReadSettings(const std::string& block) override;
  const PicBoxSettings& Settings() const { return settings_; }

  // Decodes the stored picture (once) and blends it with `background_rgb`,
  // the background colour resolved by the platform.
  void PreparePicture(uint32_t background_rgb);
  const DecodedPicture& Picture() const { return picture_; }

 private:
  PicBoxSettings settings_;
  DecodedPicture picture_;
  bool prepared_ = false;
};
