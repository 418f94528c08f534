// The built calculator as its black-box tests see it: a started program, its
// main window, and its units found by where they sit in the client area.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "tests/support/main_window_table.h"
#include "tests/windows/driver/program_driver.h"

inline const std::wstring kMainCaption = L"Tavelin  V1.0";  // two spaces before the V

// Where a unit is looked for, and what was found there.
struct FoundUnit {
  const ExpectedUnit* expected;
  HWND window;        // null when nothing (or more than one window) fits
  std::string where;  // what sits at the unit's place, for a failure message
};

// Finds the window of every unit of the table inside `top`: the one window
// whose rectangle in the client area is the unit's. A combo box is matched
// by its left, top and width only and must be of the class "ComboBox"; the
// system gives its closed field a height of its own. Edit boxes must be of
// the class "Edit", group boxes "Button".
std::vector<FoundUnit> FindUnits(HWND top);

bool HasClass(HWND window, const wchar_t* class_name);

class Calculator {
 public:
  // Starts `exe` (on the named desktop when `desktop` is not empty), waits
  // for its main window and finds its units. False with Error() saying what
  // went wrong.
  bool Start(const std::string& exe, const std::wstring& desktop = L"");

  driver::Program& Program() { return program_; }
  HWND Window() const { return window_; }
  // The unit's window by its name (UTF-8), null when it was not found.
  HWND Unit(const std::string& name) const;
  // A unit's text: a label's caption, an edit box's content, a combo box's
  // field; "<gone>" when the unit or the program is gone.
  std::string Text(const std::string& name) const;
  const std::vector<FoundUnit>& Units() const { return units_; }
  const std::string& Error() const { return error_; }

  // The editing a person does, each step followed by Settle.
  bool Type(const std::string& unit, const std::wstring& text);   // one character at a time
  bool Clear(const std::string& unit);                            // select all, Backspace
  bool Replace(const std::string& unit, const std::wstring& text);  // select all, then type
  bool Paste(const std::string& unit, const std::wstring& text);    // select all, then paste
  bool Choose(const std::string& combo, int index);
  // The window that takes a unit's keys: an edit box, or a combo box's field.
  HWND KeyTarget(const std::string& unit) const;

  // The unit that holds the keyboard focus (a combo box's field counts as the
  // combo box), by name; "" for none, "<window>" for the main window itself,
  // "<other>" for a window that is no unit.
  std::string FocusedUnit() const;

 private:
  driver::Program program_;
  HWND window_ = nullptr;
  std::vector<FoundUnit> units_;
  std::string error_;
};
