// MainWindow with real controls: the window's frame, size, place and icons;
// every unit in its place with its caption, items and selection.
#include <doctest/doctest.h>

#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "calculator/main_window_ids.h"
#include "form_runtime/window_object.h"
#include "form_runtime/window_table.h"
#include "tests/support/gbk.h"
#include "tests/support/main_window_table.h"
#include "tests/support/test_code_map.h"
#include "tests/windows/runtime/win32_main_window.h"
#include "tests/windows/runtime/wine_difference.h"

namespace {

// The standard classes, and the runtime's own for the kinds that draw themselves.
const wchar_t* ClassOfKind(const std::string& kind) {
  // A null from StandardClassOf means the kind has no system class. Kinds not named below end at
  // FormHyperLinker, so a new self-drawn kind needs its own line here.
  if (const wchar_t* standard = StandardClassOf(kind)) return standard;
  if (kind == "Label") return L"FormLabel";
  if (kind == "PicBox") return L"FormPicBox";
  if (kind == "ShapeBox") return L"FormShapeBox";
  return L"FormHyperLinker";
}

// Counts routine runs through kCounting, whose map sends them to Count. It lives at namespace
// scope because Count takes no arguments, so a test must reset it before building its window.
int routine_runs = 0;
void Count() { ++routine_runs; }
const TestCodeMap kCounting(Count);
}  // namespace

TEST_CASE("the window: fixed frame with caption, minimise and close boxes, centred, 906 x 392") {
  Win32MainWindow w;
  HWND top = w.Top();
  REQUIRE(top != nullptr);
  CHECK(driver::ClassOf(top) == L"FormWindow");
  CHECK(driver::TextOf(top) == "Tavelin  V1.0");
  LONG_PTR style = GetWindowLongPtrW(top, GWL_STYLE);
  // WS_CAPTION is two bits, WS_BORDER and WS_DLGFRAME together; testing for non-zero would accept
  // a window with a border and no caption.
  CHECK((style & WS_CAPTION) == WS_CAPTION);
  CHECK((style & WS_SYSMENU) != 0);
  CHECK((style & WS_MINIMIZEBOX) != 0);
  CHECK((style & WS_MAXIMIZEBOX) == 0);
  CHECK((style & WS_THICKFRAME) == 0);
  CHECK((style & WS_CLIPCHILDREN) != 0);
  CHECK((style & WS_CHILD) == 0);
  CHECK((GetWindowLongPtrW(top, GWL_EXSTYLE) & WS_EX_TOOLWINDOW) == 0);
  // No owner: the window has its own taskbar button.
  CHECK(GetWindow(top, GW_OWNER) == nullptr);
  CHECK(GetParent(top) == nullptr);
  CHECK(IsWindowVisible(top));
  CHECK_FALSE(IsIconic(top));
  CHECK_FALSE(IsZoomed(top));

  RECT r;
  GetWindowRect(top, &r);
  CHECK(r.right - r.left == 906);
  CHECK(r.bottom - r.top == 392);
  // Centred on the whole screen, not on the work area beside the taskbar: at 1920 x 1080 the left
  // is (1920 - 906) / 2 = 507 and the top (1080 - 392) / 2 = 344.
  CHECK(r.left == (GetSystemMetrics(SM_CXSCREEN) - 906) / 2);
  CHECK(r.top == (GetSystemMetrics(SM_CYSCREEN) - 392) / 2);

  // The system menu keeps Move and Close.
  HMENU menu = GetSystemMenu(top, FALSE);
  // GetMenuState gives -1 for an item that is not in the menu; an item that is present but greyed
  // still passes.
  CHECK(GetMenuState(menu, SC_MOVE, MF_BYCOMMAND) != UINT(-1));
  CHECK(GetMenuState(menu, SC_CLOSE, MF_BYCOMMAND) != UINT(-1));
  CHECK(reinterpret_cast<HFONT>(SendMessageW(top, WM_GETFONT, 0, 0)) == GetStockObject(DEFAULT_GUI_FONT));
}

TEST_CASE("both window icons are AppIcon's one image, 128 x 128") {
  Win32MainWindow w;
  for (WPARAM which : {WPARAM(ICON_BIG), WPARAM(ICON_SMALL)}) {
    INFO("icon " << which);
    auto icon = reinterpret_cast<HICON>(SendMessageW(w.Top(), WM_GETICON, which, 0));
    REQUIRE(icon != nullptr);
    ICONINFO info{};
    REQUIRE(GetIconInfo(icon, &info));
    BITMAP bm{};
    // A monochrome icon has no colour bitmap, so its mask is measured instead; at one bit per
    // pixel it then fails the 32-bit check.
    GetObjectW(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof bm, &bm);
    CHECK(bm.bmWidth == 128);
    CHECK(bm.bmHeight == 128);
    CHECK(bm.bmBitsPixel == 32);
    // GetIconInfo makes new bitmaps that the caller must delete. The icon itself still belongs to
    // the window and is not destroyed here.
    if (info.hbmColor) DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
  }
}

TEST_CASE("every unit sits at its place in the client area, in its container, with its size") {
  Win32MainWindow w;
  HWND top = w.Top();
  for (const ExpectedUnit& e : kExpectedUnits) {
    INFO(e.name);
    HWND h = w.Of(e.id);
    REQUIRE(h != nullptr);
    CHECK(driver::ClassOf(h) == ClassOfKind(e.kind));
    // Units inside a container are measured against the top window too, so the table's window_left
    // and window_top are not offsets within the container; GetParent below checks the nesting.
    RECT r = driver::RectIn(h, top);
    CHECK(r.left == e.window_left);
    CHECK(r.top == e.window_top);
    CHECK(r.right - r.left == e.width);
    // A drop-down combo box's window is its field, as tall as the system makes it.
    if (std::string(e.kind) != "ComboBox") CHECK(r.bottom - r.top == e.height);
    // An empty parent name in the table stands for the window itself.
    HWND parent = std::string(e.parent).empty() ? top : w.Of(ExpectedUnitId(e.parent));
    CHECK(GetParent(h) == parent);
    LONG_PTR style = GetWindowLongPtrW(h, GWL_STYLE);
    CHECK((style & WS_VISIBLE) != 0);
    CHECK((style & WS_DISABLED) == 0);
    CHECK((style & WS_CLIPSIBLINGS) != 0);
    CHECK(((style & WS_TABSTOP) != 0) == e.tab_stop);
  }
}

TEST_CASE("siblings lie in table order, the first on top") {
  Win32MainWindow w;
  std::vector<HWND> containers{w.Top()};
  for (const ExpectedUnit& e : kExpectedUnits)
    if (std::string(e.kind) == "GroupBox" || std::string(e.kind) == "ShapeBox") containers.push_back(w.Of(e.id));
  for (HWND container : containers) {
    std::vector<HWND> expected;
    // Filtering the table by the real parent keeps the table's order for each container.
    for (const ExpectedUnit& e : kExpectedUnits)
      if (GetParent(w.Of(e.id)) == container) expected.push_back(w.Of(e.id));
    std::vector<HWND> stacked;
    // GW_CHILD gives the topmost child and GW_HWNDNEXT the one beneath it, so this list runs from
    // top to bottom.
    for (HWND c = GetWindow(container, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) stacked.push_back(c);
    INFO("container " << static_cast<void*>(container));
    CHECK(stacked == expected);
  }
}

TEST_CASE("captions, list items and selections as stored; no routine ran while loading") {
  // Reset before the window is built, because loading sets texts and selections, and none of that
  // may start a routine.
  routine_runs = 0;
  Win32MainWindow w(kCounting.Map());
  CHECK(routine_runs == 0);
  for (const ExpectedText& r : kExpectedStartTexts) {
    INFO(r.unit);
    CHECK(driver::TextOf(w.Of(ExpectedUnitId(r.unit))) == r.text);
  }
  for (const ExpectedText& r : {kExpectedMakerTextStart, kExpectedLinkTextStart}) {
    INFO(r.unit);
    // rfind from position 0 matches only at the start: the table holds just the beginning of these
    // two texts.
    CHECK(driver::TextOf(w.Of(ExpectedUnitId(r.unit))).rfind(r.text, 0) == 0);
  }

  HWND ratio = w.Of(unit::kAspectRatio), border = w.Of(unit::kBorder);
  CHECK(driver::ComboItems(ratio) == std::vector<std::string>{"16：9", "2.35：1", "4：3"});
  CHECK(SendMessageW(ratio, CB_GETCURSEL, 0, 0) == 0);
  CHECK(driver::ComboItems(border) == std::vector<std::string>{"80mm", "70mm", "15mm", "10mm"});
  // No item is selected although the field shows 80mm, which is also item 0: the field's text and
  // the list's selection are separate, and the routines must read -1 here.
  CHECK(SendMessageW(border, CB_GETCURSEL, 0, 0) == CB_ERR);
  // And as the routines read them.
  CHECK(w.ReadInteger(unit::kAspectRatio, property::kComboBoxCurrentSelection) == 0);
  CHECK(w.ReadInteger(unit::kBorder, property::kComboBoxCurrentSelection) == -1);
  CHECK(w.ReadText(unit::kBorder, property::kComboBoxContent) == "80mm");
  // ReadText gives GBK bytes, so the full-width colon needs converting; 80mm is plain ASCII and
  // the same in both encodings.
  CHECK(w.ReadText(unit::kAspectRatio, property::kComboBoxContent) == Gbk("16：9"));
}

TEST_CASE("the combo boxes open their lists within 160 pixels, rows one pixel taller than the system's") {
  Win32MainWindow w;
  for (uint32_t id : {unit::kAspectRatio, unit::kBorder}) {
    INFO(std::hex << id);
    HWND combo = w.Of(id);
    RECT dropped{};
    SendMessageW(combo, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped));
    CHECK_WINDOWS_VALUE(dropped.bottom - dropped.top == 160,
                        "the rectangle is only as tall as the list part (137), not the whole box");
    // The system's row for the default GUI font: what a fresh combo box gets.
    HWND plain = CreateWindowExW(0, L"COMBOBOX", L"", WS_CHILD | CBS_DROPDOWN, 0, 0, 50, 160, w.Top(), nullptr,
                                 nullptr, nullptr);
    // Row height follows the font, and a new control starts with the system font, so the
    // comparison is fair only once both boxes use the same one.
    SendMessageW(plain, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    LRESULT system_row = SendMessageW(plain, CB_GETITEMHEIGHT, 0, 0);
    DestroyWindow(plain);
    CHECK(SendMessageW(combo, CB_GETITEMHEIGHT, 0, 0) == system_row + 1);
    // The two low bits hold the combo box's type as a number: 1 simple, 2 drop-down, 3 drop-down
    // list. Testing the CBS_DROPDOWN bit alone would accept 3 as well.
    CHECK((GetWindowLongPtrW(combo, GWL_STYLE) & 3) == CBS_DROPDOWN);
    // Sorting would put 10mm before 80mm and so change which item each selection index means.
    CHECK((GetWindowLongPtrW(combo, GWL_STYLE) & CBS_SORT) == 0);
  }
}
