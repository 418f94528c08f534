/*
 * Turns stored picture bytes into pixels ready to draw and works out where they land in a box.
 * ReadSettings has to come before PreparePicture, which decodes the bytes held in the settings and
 * leaves the blended pixels for the painting code to fetch through Picture(). A picture that
 * cannot be decoded ends as an empty one, with no error reported.
 */
#include "form_units/pic_box.h"

#include <png.h>

#include <algorithm>
#include <cstring>

#include "form_units/settings_reader.h"

namespace {
constexpr uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

bool IsPng(const std::string& bytes) {
  return bytes.size() >= sizeof kPngSignature && std::memcmp(bytes.data(), kPngSignature, sizeof kPngSignature) == 0;
}

// Pictures larger than this are refused rather than decoded: the window's
// own picture is a few hundred pixels wide.
constexpr png_uint_32 kMaxSide = 16384;

DecodedPicture DecodePng(const std::string& bytes) {
  DecodedPicture out;
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return out;
  // Only the header has been read so far, so the size is checked before any pixel memory is
  // allocated.
  if (image.width == 0 || image.height == 0 || image.width > kMaxSide || image.height > kMaxSide) {
    png_image_free(&image);
    return out;
  }
  image.format = PNG_FORMAT_BGRA;  // 8-bit channels, alpha not premultiplied
  std::vector<uint8_t> pixels(size_t(PNG_IMAGE_SIZE(image)));
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
    png_image_free(&image);
    return out;
  }
  out.width = int32_t(image.width);
  out.height = int32_t(image.height);
  out.bgra = std::move(pixels);
  return out;
}
}  // namespace

DecodedPicture DecodePicture(const std::string& bytes) {
  if (IsPng(bytes)) return DecodePng(bytes);
  return {};
}

void BlendWithBackground(DecodedPicture& picture, uint32_t background_rgb) {
  const double channel_background[3] = {double((background_rgb >> 16) & 0xFF), double((background_rgb >> 8) & 0xFF),
                                        double(background_rgb & 0xFF)};  // blue, green, red
  const double per_unit = 1.0 / 255.0;
  for (size_t i = 0; i + 3 < picture.bgra.size(); i += 4) {
    uint8_t alpha = picture.bgra[i + 3];
    if (alpha == 255) continue;
    double f = alpha * per_unit;
    for (int ch = 0; ch < 3; ++ch) {
      // Alpha 128, channel 200 over background 100: 200 * 0.502 + 100 * 0.498 = 150.2, stored as
      // 150.
      double v = picture.bgra[i + ch] * f + channel_background[ch] * (1.0 - f);
      picture.bgra[i + ch] = uint8_t(std::clamp(int(v), 0, 255));
    }
  }
}

PictureRect PlacePicture(int32_t display_mode, int32_t box_width, int32_t box_height, int32_t picture_width,
                         int32_t picture_height) {
  switch (display_mode) {
    case 1:
      return {0, 0, box_width, box_height};
    case 2: {
      int32_t w = picture_width, h = picture_height;
      // A picture that fits keeps its size and is only centred. 400 x 200 in a 200 x 200 box: the
      // scale is min(0.5, 1) = 0.5, giving 200 x 100 at (0, 50).
      if (w > box_width || h > box_height) {
        double scale = std::min(double(box_width) / picture_width, double(box_height) / picture_height);
        w = int32_t(picture_width * scale);
        h = int32_t(picture_height * scale);
      }
      return {(box_width - w) / 2, (box_height - h) / 2, w, h};
    }
    default:
      return {0, 0, picture_width, picture_height};
  }
}

bool PicBox::ReadSettings(const std::string& block) { return ReadSettingsBlock(block, settings_); }

void PicBox::PreparePicture(uint32_t background_rgb) {
  // Blending overwrites the colours but keeps alpha, so a second run would mix the background in
  // twice. Later calls change nothing, even with another colour.
  if (prepared_) return;
  prepared_ = true;
  picture_ = DecodePicture(settings_.picture);
  BlendWithBackground(picture_, background_rgb);
}
