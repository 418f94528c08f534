// screenshot PROGRAM PICTURE [DIAGONAL]
//
// Starts the calculator on a desktop on which Wine draws window frames,
// types DIAGONAL into its diagonal box when one is given, saves the window,
// frame included, as the PNG file PICTURE, closes the window as its close
// box does and prints the calculator's exit code. Exits with 0 once all of
// that has happened, else with 1 and what went wrong.
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/windows/driver/calculator_window.h"
#include "tests/windows/driver/framed_desktop.h"

namespace {

int Fail(const std::string& what) {
  fprintf(stderr, "screenshot: %s\n", what.c_str());
  return 1;
}

bool SavePng(const driver::Image& image, const std::wstring& path) {
  std::vector<uint8_t> rgb;
  rgb.reserve(image.pixels.size() * 3);
  for (uint32_t p : image.pixels) {
    rgb.push_back(uint8_t(p >> 16));
    rgb.push_back(uint8_t(p >> 8));
    rgb.push_back(uint8_t(p));
  }
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = png_uint_32(image.width);
  png.height = png_uint_32(image.height);
  png.format = PNG_FORMAT_RGB;
  FILE* out = _wfopen(path.c_str(), L"wb");
  if (!out) return false;
  bool ok = png_image_write_to_stdio(&png, out, 0, rgb.data(), 0, nullptr) != 0;
  png_image_free(&png);
  return fclose(out) == 0 && ok;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 3 || argc > 4) return Fail("usage: screenshot PROGRAM PICTURE [DIAGONAL]");
  const std::string program = driver::Utf8(argv[1]);
  const std::wstring picture = driver::WindowsPath(driver::Utf8(argv[2]));

  // Declared first, so that it goes last: the calculator has ended by then.
  driver::FramedDesktop desktop;
  if (!desktop.Open(L"tavelin")) return Fail(desktop.Error());
  Calculator calculator;
  if (!calculator.Start(program, desktop.Name())) return Fail(calculator.Error());
  if (argc == 4 && !calculator.Type("对角线尺寸", argv[3])) return Fail(calculator.Program().Error());

  driver::Image image;
  if (!calculator.Program().CaptureWindow(calculator.Window(), image)) return Fail(calculator.Program().Error());
  if (!SavePng(image, picture)) return Fail("the picture could not be written to " + driver::Utf8(picture));

  PostMessageW(calculator.Window(), WM_SYSCOMMAND, SC_CLOSE, 0);
  uint32_t exit_code = 0;
  if (!calculator.Program().WaitForExit(exit_code)) return Fail(calculator.Program().Error());
  printf("The calculator closed on its close request with exit code %ld.\n", long(int32_t(exit_code)));
  return 0;
}
