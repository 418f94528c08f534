// The pointer over each unit: its record's pointer over it and over the
// windows inside it, else the class pointer of the window under the mouse.
#include <doctest/doctest.h>

#include <string>

#include "calculator/main_window_ids.h"
#include "tests/support/definition_edits.h"
#include "tests/support/main_window_table.h"
#include "tests/windows/runtime/win32_main_window.h"

namespace {
constexpr UnitId kProportion = ExpectedUnitId("比例"), kDiagonalCaption = ExpectedUnitId("对角线尺寸1");

// What the pointer becomes when the system asks the window under the mouse,
// as it does on every movement.
HCURSOR PointerOver(HWND h, UINT hit = HTCLIENT) {
  SetCursor(nullptr);
  SendMessageW(h, WM_SETCURSOR, reinterpret_cast<WPARAM>(h), MAKELPARAM(hit, WM_MOUSEMOVE));
  return GetCursor();
}

HCURSOR System(LPCWSTR id) { return LoadCursorW(nullptr, id); }

const char* NameOf(HCURSOR c) {
  if (c == System(IDC_ARROW)) return "arrow";
  if (c == System(IDC_IBEAM)) return "I-beam";
  if (c == System(IDC_HAND)) return "hand";
  if (c == System(IDC_CROSS)) return "cross";
  if (c == System(IDC_UPARROW)) return "up arrow";
  return c ? "another" : "none";
}

}  // namespace

TEST_CASE("MainWindow: the I-beam over the eight result labels, the kinds' own pointers elsewhere") {
  Win32MainWindow w;
  for (const ExpectedUnit& e : kExpectedUnits) {
    INFO(e.name);
    bool result = false;
    for (uint32_t r : kExpectedResultLabels) result |= r == e.id;
    std::string kind = e.kind;
    const char* expected = result              ? "I-beam"
                           : kind == "EditBox" ? "I-beam"
                           : kind == "HyperLinker" ? "hand"
                                                   : "arrow";
    CHECK(std::string(NameOf(PointerOver(w.Of(e.id)))) == expected);
  }
  CHECK(std::string(NameOf(PointerOver(w.Top()))) == "arrow");
  // The field of a combo box has the text pointer, its button the arrow.
  CHECK(std::string(NameOf(PointerOver(driver::ComboField(w.Of(unit::kAspectRatio))))) == "I-beam");
}

TEST_CASE("a stored pointer holds over the unit's frame and over the windows inside it") {
  Win32MainWindow w(EditedMainWindowBlock([](WindowDefinition& d) {
                      RecordOf(d, unit::kAspectRatio).mouse_pointer = StoredPointer(2);        // the list's cross
                      RecordOf(d, kProportion).mouse_pointer = StoredPointer(13);  // the list's up arrow
                      RecordOf(d, kDiagonalCaption).mouse_pointer = StoredPointer(99);  // none of the list
                    }),
                    nullptr);
  CHECK(std::string(NameOf(PointerOver(w.Of(unit::kAspectRatio)))) == "cross");
  CHECK(std::string(NameOf(PointerOver(driver::ComboField(w.Of(unit::kAspectRatio))))) == "cross");
  CHECK(std::string(NameOf(PointerOver(w.Of(kProportion)))) == "up arrow");
  CHECK(std::string(NameOf(PointerOver(w.Of(kProportion), HTBORDER))) == "up arrow");
  CHECK(std::string(NameOf(PointerOver(w.Of(kDiagonalCaption)))) == "arrow");
}

TEST_CASE("moving the mouse over a result label turns the pointer into the I-beam") {
  Win32MainWindow w;
  w.Activate();
  RECT r;
  GetWindowRect(w.Of(unit::kPictureWidth), &r);
  SetCursorPos((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  w.Pump(100);
  CHECK(std::string(NameOf(GetCursor())) == "I-beam");
  GetWindowRect(w.Of(ExpectedUnitId("投影宽度1")), &r);  // its caption
  SetCursorPos((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  w.Pump(100);
  CHECK(std::string(NameOf(GetCursor())) == "arrow");
}
