// The window as a person sees it, frame and caption bar included: on a
// desktop on which Wine draws frames, the caption bar's buttons show their
// symbols. The system draws them from the Marlett font; where that font is
// missing, the characters that name the symbols show instead ("0", "1" and
// "r" for minimise, maximise and close).
#include <doctest/doctest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "tests/windows/driver/calculator_window.h"
#include "tests/windows/driver/framed_desktop.h"

namespace {

// The face of one caption button, inside its raised edge, and which of its
// pixels are ink: clearly darker than the button face in every channel.
class Glyph {
 public:
  Glyph(const driver::Image& image, const RECT& face)
      : width_(face.right - face.left), height_(face.bottom - face.top) {
    const uint32_t background = driver::Rgb(GetSysColor(COLOR_BTNFACE));
    ink_.assign(size_t(width_) * size_t(height_), false);
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) {
        const uint32_t p = image.At(face.left + x, face.top + y);
        if (p == background) ++background_pixels_;
        bool dark = true;
        for (int shift : {16, 8, 0}) dark = dark && int(p >> shift & 0xFF) + 24 < int(background >> shift & 0xFF);
        if (!dark) continue;
        ink_[size_t(y) * size_t(width_) + size_t(x)] = true;
        left_ = std::min(left_, x), right_ = std::max(right_, x);
        top_ = std::min(top_, y), bottom_ = std::max(bottom_, y);
      }
    }
  }

  bool At(int x, int y) const {
    return x >= 0 && y >= 0 && x < width_ && y < height_ && ink_[size_t(y) * size_t(width_) + size_t(x)];
  }
  bool Near(int x, int y) const {  // ink at the pixel or one of its eight neighbours
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        if (At(x + dx, y + dy)) return true;
      }
    }
    return false;
  }
  // A good part of a button's face is the button-face colour, whatever its
  // glyph (a greyed one has a light shadow around it).
  bool IsButtonFace() const { return 3 * background_pixels_ >= width_ * height_; }
  bool Empty() const { return right_ < left_; }
  // The ink's bounding box, edges included.
  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return right_ - left_ + 1; }
  int Height() const { return bottom_ - top_ + 1; }
  int FaceHeight() const { return height_; }

  // One line per row, "#" for ink: what the failure message shows.
  std::string Picture() const {
    std::string out;
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) out += At(x, y) ? '#' : '.';
      out += '\n';
    }
    return out;
  }

 private:
  int width_, height_;
  std::vector<bool> ink_;
  int background_pixels_ = 0;
  int left_ = 1 << 20, top_ = 1 << 20, right_ = -1, bottom_ = -1;
};

// A cross: ink along both diagonals of the ink's box. The letter "r" has ink
// on the rising one only.
bool IsCross(const Glyph& g) {
  if (g.Empty() || g.Width() < 5 || g.Height() < 5) return false;
  for (int quarter = 0; quarter <= 4; ++quarter) {
    const int y = g.Top() + (g.Height() - 1) * quarter / 4;
    const int falling = g.Left() + (g.Width() - 1) * quarter / 4;
    const int rising = g.Left() + (g.Width() - 1) * (4 - quarter) / 4;
    if (!g.Near(falling, y) || !g.Near(rising, y)) return false;
  }
  return true;
}

// A bar low in the face, at least three times as wide as it is high. The
// digit "0" is a tall ring.
bool IsBar(const Glyph& g) {
  return !g.Empty() && g.Width() >= 3 * g.Height() && 2 * g.Top() >= g.FaceHeight();
}

// A box: a wide bar across its top and a side running down from it, with
// nothing in the middle. (The window has no maximise box, so the system
// greys this button: its left and bottom sides are too faint to count as
// ink.) The digit "1" is a narrow stroke.
bool IsBox(const Glyph& g) {
  if (g.Empty() || g.Width() < 6 || g.Height() < 4) return false;
  int top_row = 0, right_side = 0;
  for (int x = g.Left(); x < g.Left() + g.Width(); ++x) top_row += g.At(x, g.Top());
  for (int y = g.Top(); y < g.Top() + g.Height(); ++y) right_side += g.At(g.Left() + g.Width() - 1, y);
  return 4 * top_row >= 3 * g.Width() && 4 * right_side >= 3 * g.Height() &&
         !g.At(g.Left() + g.Width() / 2, g.Top() + g.Height() / 2);
}

}  // namespace

TEST_CASE("the caption bar's buttons are drawn as symbols") {
  // Declared first, so that it goes last: the program has ended by then.
  driver::FramedDesktop desktop;
  REQUIRE_MESSAGE(desktop.Open(L"window_frame_test"), desktop.Error());
  Calculator calculator;
  REQUIRE_MESSAGE(calculator.Start(TAVELIN_PROGRAM, desktop.Name()), calculator.Error());
  driver::Image image;
  REQUIRE_MESSAGE(calculator.Program().CaptureWindow(calculator.Window(), image), calculator.Program().Error());
  // Kept beside the test, to look at when a row fails.
  driver::SaveBmp(image, "window_frame_test.bmp");

  // The classic layout, which Wine draws: each button in a cell SM_CXSIZE
  // wide and SM_CYSIZE high at the right end of the caption bar, inside the
  // fixed frame, the button two pixels in from its cell's right, top and
  // bottom, its raised edge two pixels wide. The close button stands apart;
  // the maximise and minimise buttons touch.
  const int frame_x = GetSystemMetrics(SM_CXFIXEDFRAME), frame_y = GetSystemMetrics(SM_CYFIXEDFRAME);
  const int cell_width = GetSystemMetrics(SM_CXSIZE), cell_height = GetSystemMetrics(SM_CYSIZE);
  struct Row {
    std::string button;
    int cell_right;  // counted from the frame's inside right edge, leftwards
    std::function<bool(const Glyph&)> shows;
    std::string symbol;
  };
  const Row rows[] = {
      {"close", 0, IsCross, "a cross"},
      {"maximise", cell_width, IsBox, "a box"},
      {"minimise", 2 * cell_width - 2, IsBar, "a bar"},
  };
  for (const Row& row : rows) {
    CAPTURE(row.button);
    const int right = image.width - frame_x - row.cell_right;
    const RECT face{right - cell_width + 2, frame_y + 4, right - 4, frame_y + cell_height - 4};
    const Glyph glyph(image, face);
    CHECK_MESSAGE(glyph.IsButtonFace(), "no button face where the " << row.button << " button belongs");
    CHECK_MESSAGE(row.shows(glyph), "the " << row.button << " button is not drawn as " << row.symbol
                                           << "; its ink:\n" << glyph.Picture());
  }

  // Closed by its close box's command, so that the desktop it leaves behind
  // closes too.
  PostMessageW(calculator.Window(), WM_SYSCOMMAND, SC_CLOSE, 0);
  uint32_t exit_code = 0;
  CHECK_MESSAGE(calculator.Program().WaitForExit(exit_code), calculator.Program().Error());
}
