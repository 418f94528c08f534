/*
 * Matches on-screen windows to the table of expected units by position, size and class, then lets
 * a test type, paste, choose and read by unit name. Start must succeed first: it launches the
 * program, waits for the main window and fills the unit list that every lookup by name goes
 * through. Editing calls turn a name into the window that takes its keys, then hand the keystrokes
 * to the program driver. A missing unit makes them return false rather than act on another window.
 */
#include "tests/windows/driver/calculator_window.h"

#include <cstdio>
#include <cstring>

namespace {

// Gives position, then size: left 10, top 20, right 110, bottom 45 becomes "(10, 20) 100 x 25".
std::string RectText(const RECT& r) {
  char text[64];
  snprintf(text, sizeof text, "(%ld, %ld) %ld x %ld", r.left, r.top, r.right - r.left, r.bottom - r.top);
  return text;
}

}  // namespace

bool HasClass(HWND window, const wchar_t* class_name) {
  if (driver::ClassOf(window) == class_name) return true;
  // A control made from a standard class under a name of the runtime's own
  // still answers with the standard class here.
  wchar_t real[256] = {};
  // The buffer starts zeroed, so a failed call leaves an empty name, which equals none of the
  // class names asked for here.
  RealGetWindowClassW(window, real, 256);
  return std::wstring(real) == class_name;
}

std::vector<FoundUnit> FindUnits(HWND top) {
  std::vector<HWND> candidates;
  for (HWND window : driver::Descendants(top)) {
    // A combo box's own field is part of the combo box, no unit of its own.
    if (!HasClass(GetParent(window), L"ComboBox")) candidates.push_back(window);
  }
  std::vector<FoundUnit> found;
  for (const ExpectedUnit& unit : kExpectedUnits) {
    const bool combo = !strcmp(unit.kind, "ComboBox");
    const wchar_t* standard = StandardClassOf(unit.kind);
    FoundUnit result{&unit, nullptr, ""};
    int matches = 0;
    for (HWND window : candidates) {
      RECT r = driver::RectIn(window, top);
      bool corner = r.left == unit.window_left && r.top == unit.window_top;
      if (corner) result.where += driver::Utf8(driver::ClassOf(window)) + " " + RectText(r) + "; ";
      // A closed combo box passes with a height other than the table's; every other kind must
      // match in both width and height.
      bool fits = corner && r.right - r.left == unit.width && (combo || r.bottom - r.top == unit.height);
      if (fits && standard && !HasClass(window, standard)) fits = false;
      if (fits && !standard) {
        // The self-drawn kinds are none of the standard classes.
        fits = !HasClass(window, L"Edit") && !HasClass(window, L"ComboBox") && !HasClass(window, L"Button");
      }
      if (fits) {
        result.window = window;
        ++matches;
      }
    }
    // Two windows that both fit count as none, so a test never drives whichever happened to come
    // first. The text in `where` still lists what sat at that corner.
    if (matches != 1) result.window = nullptr;
    if (result.where.empty()) result.where = "nothing";
    found.push_back(result);
  }
  return found;
}

bool Calculator::Start(const std::string& exe, const std::wstring& desktop) {
  if (!program_.Start(exe, L"", desktop)) {
    error_ = program_.Error();
    return false;
  }
  window_ = program_.WaitForWindow(kMainCaption);
  if (!window_) {
    error_ = program_.Error();
    return false;
  }
  units_ = FindUnits(window_);
  std::string missing;
  for (const FoundUnit& unit : units_) {
    if (!unit.window) missing += std::string(unit.expected->name) + " (at its place: " + unit.where + ") ";
  }
  // Settle marks the queue with the diagonal box, the first unit typed into.
  if (HWND diagonal = Unit("对角线尺寸")) program_.UseMarker(diagonal);
  // Checked only after the whole table was searched, so one failure names every missing unit.
  if (!missing.empty()) {
    error_ = "units not found: " + missing;
    return false;
  }
  return true;
}

// Null means either an unknown name or a unit without a single match; callers treat both alike.
HWND Calculator::Unit(const std::string& name) const {
  for (const FoundUnit& unit : units_) {
    if (name == unit.expected->name) return unit.window;
  }
  return nullptr;
}

HWND Calculator::KeyTarget(const std::string& unit) const {
  HWND window = Unit(unit);
  // Keys for a combo box must go to its inner edit field, which FindUnits leaves out of the units.
  if (window && HasClass(window, L"ComboBox")) return driver::ComboField(window);
  return window;
}

std::string Calculator::Text(const std::string& name) const {
  HWND window = KeyTarget(name);
  return window ? driver::TextOf(window) : "<gone>";
}

bool Calculator::Type(const std::string& unit, const std::wstring& text) {
  HWND target = KeyTarget(unit);
  return target && program_.Type(target, text);
}

bool Calculator::Clear(const std::string& unit) {
  HWND target = KeyTarget(unit);
  // With everything selected, one Backspace empties the box in a single edit.
  return target && program_.SelectAll(target) && program_.TypeChar(target, L'\b');
}

bool Calculator::Replace(const std::string& unit, const std::wstring& text) {
  HWND target = KeyTarget(unit);
  return target && program_.SelectAll(target) && program_.Type(target, text);
}

bool Calculator::Paste(const std::string& unit, const std::wstring& text) {
  HWND target = KeyTarget(unit);
  return target && program_.SelectAll(target) && program_.Paste(target, text);
}

bool Calculator::Choose(const std::string& combo, int index) {
  HWND window = Unit(combo);
  return window && driver::ChooseItem(program_, window, index);
}

std::string Calculator::FocusedUnit() const {
  HWND focus = program_.Focus();
  if (!focus) return "";
  if (focus == window_) return "<window>";
  // A combo box's field counts as the combo box.
  HWND combo = GetParent(focus);
  // Without this, a plain control's parent would be compared with the units as if it were a combo
  // box.
  if (!HasClass(combo, L"ComboBox")) combo = nullptr;
  for (const FoundUnit& unit : units_) {
    if (unit.window && (focus == unit.window || combo == unit.window)) return unit.expected->name;
  }
  return "<other>";
}
