// The platform's control behind a unit: a Win32 window in the program, an
// in-memory stand-in in native tests. Units keep their own live state and ask
// the control only for what the user can change.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

struct UnitRect {
  int32_t left = 0, top = 0, width = 0, height = 0;  // left/top relative to the parent's client area
  bool operator==(const UnitRect&) const = default;
};

class Control {
 public:
  virtual ~Control() = default;

  // The control's whole text (an edit box's text, a combo box's field), GBK.
  virtual std::string Text() = 0;
  // Sets the control's window text (GBK).
  virtual void SetText(std::string_view gbk) = 0;
  // The list's current selection; -1 for none or for a control without a list.
  virtual int32_t CurrentSelection() { return -1; }
  // Marks the whole client area for repainting without erasing it.
  virtual void Invalidate() = 0;

  virtual UnitRect Bounds() = 0;
  virtual bool Visible() = 0;
  virtual bool Enabled() = 0;
  virtual void Move(const UnitRect& r) = 0;
  virtual void Show(bool visible) = 0;
  virtual void Enable(bool enabled) = 0;
};
