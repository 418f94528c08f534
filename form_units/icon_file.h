// Choosing the images of a window's icons from an icon file (.ico).
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

struct IconImage {
  size_t offset = 0, size = 0;  // the image's bytes inside the file
  int32_t width = 0, height = 0;
  bool operator==(const IconImage&) const = default;
};

// The first image `width` pixels wide with at least 16 colours; when there
// is none, the last image of the file, at its own size. None when the file
// holds no image or does not parse (an image reaching past the end counts as
// not parsing). The large icon asks for 32, the small one for 16; an icon
// file with a single 128 x 128 image gives that image for both.
std::optional<IconImage> ChooseIconImage(std::string_view ico, int32_t width);
