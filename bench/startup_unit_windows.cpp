// The start-up benchmark's floor: MainWindow's 36 units as plain child
// windows, each of its kind's class, at its place in its container. Edit
// boxes, combo boxes and group boxes are the system's controls; the kinds
// that draw themselves get a class of the same name and class style as the
// runtime's, whose windows only have their background erased. Nothing reads
// a definition, loads a picture, sets a font or a text, subclasses a control
// or moves a window into a container afterwards: what is left is what 36
// windows in that structure cost.
#include "bench/startup_unit_windows.h"

#include <cstring>

#include "tests/support/main_window_table.h"

namespace {

constexpr UINT kOwnClassStyle = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;

struct UnitClass {
  const char* kind;
  const wchar_t* name;
  DWORD style;
  DWORD ex_style;
  LPCWSTR own_cursor;  // a class registered here, as the runtime registers its own; null for the system's
};

// One row per kind of unit in MainWindow.
const UnitClass kUnitClasses[] = {
    {"EditBox", L"EDIT", WS_TABSTOP | ES_AUTOHSCROLL | ES_NOHIDESEL, WS_EX_CLIENTEDGE, nullptr},
    {"ComboBox", L"COMBOBOX", WS_TABSTOP | WS_VSCROLL | CBS_AUTOHSCROLL | CBS_DROPDOWN, 0, nullptr},
    {"GroupBox", L"BUTTON", BS_GROUPBOX, 0, nullptr},
    {"Label", L"FormLabel", 0, 0, IDC_ARROW},
    {"HyperLinker", L"FormHyperLinker", 0, 0, IDC_HAND},
    {"PicBox", L"FormPicBox", 0, 0, IDC_ARROW},
    {"ShapeBox", L"FormShapeBox", 0, 0, IDC_ARROW},
};

const UnitClass* ClassOf(const char* kind) {
  for (const UnitClass& c : kUnitClasses)
    if (!strcmp(c.kind, kind)) return &c;
  return nullptr;
}

}  // namespace

bool CreateUnitWindows(HWND window) {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  for (const UnitClass& c : kUnitClasses) {
    if (!c.own_cursor) continue;
    WNDCLASSW own{};
    own.style = kOwnClassStyle;
    own.lpfnWndProc = DefWindowProcW;
    own.hInstance = instance;
    own.hCursor = LoadCursorW(nullptr, c.own_cursor);
    own.hbrBackground = HBRUSH(COLOR_BTNFACE + 1);
    own.lpszClassName = c.name;
    if (!RegisterClassW(&own)) return false;
  }
  // Each new child goes below its siblings, so siblings are made in table
  // order and the first lies on top. A container is made before its units:
  // first the units in the window itself, then those in them, and so on.
  constexpr size_t count = sizeof kExpectedUnits / sizeof kExpectedUnits[0];
  int container[count];
  size_t depth[count];
  for (size_t i = 0; i < count; ++i) {
    container[i] = -1;
    for (size_t j = 0; j < count; ++j)
      if (!strcmp(kExpectedUnits[j].name, kExpectedUnits[i].parent)) container[i] = int(j);
    if (*kExpectedUnits[i].parent && container[i] < 0) return false;
  }
  for (size_t i = 0; i < count; ++i) {
    depth[i] = 0;
    for (int c = container[i]; c >= 0 && depth[i] <= count; c = container[c]) ++depth[i];
  }
  HWND made[count] = {};
  for (size_t level = 0; level < count; ++level) {
    for (size_t i = 0; i < count; ++i) {
      if (depth[i] != level) continue;
      const ExpectedUnit& unit = kExpectedUnits[i];
      const UnitClass* c = ClassOf(unit.kind);
      if (!c) return false;
      HWND parent = container[i] < 0 ? window : made[container[i]];
      made[i] = CreateWindowExW(c->ex_style, c->name, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | c->style,
                                unit.left, unit.top, unit.width, unit.height, parent, HMENU(UINT_PTR(i + 1)), instance,
                                nullptr);
      if (!made[i]) return false;
    }
  }
  return true;
}
