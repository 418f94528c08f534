// The built program as it opens, seen from a second process: the main
// window's frame, place, caption and icon; every unit at its place in the
// client area, inside its container, stacked in table order, with its
// caption, content, items and selection; and the ways of closing it.
#include <doctest/doctest.h>

#include <cstring>
#include <map>

#include "tests/windows/driver/calculator_window.h"

namespace {

Calculator& Started(Calculator& calculator) {
  REQUIRE_MESSAGE(calculator.Start(TAVELIN_PROGRAM), calculator.Error());
  return calculator;
}

}  // namespace

TEST_CASE("the main window opens centred on the screen with its fixed frame, caption and icon") {
  Calculator calculator;
  HWND window = Started(calculator).Window();

  RECT outer{};
  GetWindowRect(window, &outer);
  const int screen_width = GetSystemMetrics(SM_CXSCREEN), screen_height = GetSystemMetrics(SM_CYSCREEN);
  CHECK(outer.right - outer.left == 906);
  CHECK(outer.bottom - outer.top == 392);
  CHECK(outer.left == (screen_width - 906) / 2);
  CHECK(outer.top == (screen_height - 392) / 2);
  CHECK(driver::TextOf(window) == "Tavelin  V1.0");
  CHECK(GetParent(window) == nullptr);
  CHECK(GetWindow(window, GW_OWNER) == nullptr);  // its own taskbar button

  const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
  struct Bit {
    const char* name;
    LONG_PTR bit;
    bool set;
  };
  const Bit bits[] = {
      {"caption bar", WS_CAPTION, true},        {"system menu and close box", WS_SYSMENU, true},
      {"minimise box", WS_MINIMIZEBOX, true},   {"maximise box", WS_MAXIMIZEBOX, false},
      {"sizing edge", WS_THICKFRAME, false},    {"children clipped", WS_CLIPCHILDREN, true},
      {"visible", WS_VISIBLE, true},            {"a child window", WS_CHILD, false},
  };
  for (const Bit& bit : bits) {
    CAPTURE(std::string(bit.name));
    CHECK(((style & bit.bit) == bit.bit) == bit.set);
  }

  // Both window icons are set (made from AppIcon; the system scales them).
  CHECK(driver::WindowIcon(window, ICON_BIG) != nullptr);
  CHECK(driver::WindowIcon(window, ICON_SMALL) != nullptr);
}

TEST_CASE("the executable carries AppIcon as its application icon") {
  // The icon resource holds the one image of assets/app_icon.ico, byte for byte.
  HMODULE exe = LoadLibraryExW(driver::WindowsPath(TAVELIN_PROGRAM).c_str(), nullptr,
                               LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  REQUIRE(exe);
  HRSRC group = nullptr;
  EnumResourceNamesW(
      exe, RT_GROUP_ICON,
      [](HMODULE module, LPCWSTR type, LPWSTR name, LONG_PTR found) -> BOOL {
        *reinterpret_cast<HRSRC*>(found) = FindResourceW(module, name, type);
        return FALSE;  // the first group is the application icon
      },
      LONG_PTR(&group));
  REQUIRE(group);
  const auto* directory = static_cast<const BYTE*>(LockResource(LoadResource(exe, group)));
  REQUIRE(directory);
  const WORD count = *reinterpret_cast<const WORD*>(directory + 4);
  CHECK(count == 1);
  // GRPICONDIRENTRY: width, height, colours, reserved, planes, bit count, bytes, id.
  const BYTE* entry = directory + 6;
  CHECK(entry[0] == 128);
  CHECK(entry[1] == 128);
  CHECK(*reinterpret_cast<const WORD*>(entry + 6) == 32);
  const WORD id = *reinterpret_cast<const WORD*>(entry + 12);
  HRSRC image = FindResourceW(exe, MAKEINTRESOURCEW(id), RT_ICON);
  REQUIRE(image);
  const DWORD size = SizeofResource(exe, image);
  const auto* bytes = static_cast<const BYTE*>(LockResource(LoadResource(exe, image)));

  std::string file;
  if (FILE* f = fopen(CALC_APP_ICON_FILE, "rb")) {
    char chunk[4096];
    size_t n;
    while ((n = fread(chunk, 1, sizeof chunk, f)) > 0) file.append(chunk, n);
    fclose(f);
  }
  REQUIRE(file.size() == 67646);
  const size_t image_offset = 6 + 16;  // one directory entry
  CHECK(size == file.size() - image_offset);
  CHECK(std::memcmp(bytes, file.data() + image_offset, std::min<size_t>(size, file.size() - image_offset)) == 0);
  FreeLibrary(exe);
}

TEST_CASE("every unit sits at its place in the client area, inside its container, in table order") {
  Calculator calculator;
  HWND window = Started(calculator).Window();

  // The client area is what the system's frame and caption leave of the
  // outer 906 x 392 (900 x 367 under Wine).
  RECT frame{0, 0, 0, 0}, client{};
  AdjustWindowRectEx(&frame, DWORD(GetWindowLongPtrW(window, GWL_STYLE)), FALSE,
                     DWORD(GetWindowLongPtrW(window, GWL_EXSTYLE)));
  GetClientRect(window, &client);
  CHECK(client.right == 906 - (frame.right - frame.left));
  CHECK(client.bottom == 392 - (frame.bottom - frame.top));

  std::map<std::string, HWND> by_name;
  for (const FoundUnit& unit : calculator.Units()) by_name[unit.expected->name] = unit.window;

  for (const FoundUnit& unit : calculator.Units()) {
    const ExpectedUnit& expected = *unit.expected;
    CAPTURE(std::string(expected.name));
    CAPTURE(unit.where);
    REQUIRE(unit.window);
    CHECK(IsWindowVisible(unit.window));
    CHECK(IsWindowEnabled(unit.window));
    HWND parent = *expected.parent ? by_name[expected.parent] : window;
    CHECK(GetParent(unit.window) == parent);
    // The stored place counts from the container's client area.
    RECT in_parent = driver::RectIn(unit.window, parent);
    CHECK(in_parent.left == expected.left);
    CHECK(in_parent.top == expected.top);
  }

  // Siblings lie in table order, the first of the table on top.
  for (HWND container : {window, by_name["分组框1"], by_name["分组框2"], by_name["分组框3"], by_name["外形框1"]}) {
    std::vector<std::string> expected_order, stacked;
    for (const FoundUnit& unit : calculator.Units()) {
      if (GetParent(unit.window) == container) expected_order.push_back(unit.expected->name);
    }
    for (HWND child = GetWindow(container, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
      for (const FoundUnit& unit : calculator.Units()) {
        if (unit.window == child) stacked.push_back(unit.expected->name);
      }
    }
    CAPTURE(driver::TextOf(container));
    CHECK(stacked == expected_order);
  }
}

TEST_CASE("every unit shows its caption or content right after start") {
  Calculator calculator;
  Started(calculator);
  for (const ExpectedText& row : kExpectedStartTexts) {
    CAPTURE(std::string(row.unit));
    CHECK(calculator.Text(row.unit) == row.text);
  }
  const ExpectedText &link = kExpectedLinkTextStart, &maker = kExpectedMakerTextStart;
  CHECK(calculator.Text(link.unit) == link.text + std::string(CALC_SUPPORT_ADDRESS));
  CHECK(calculator.Text(maker.unit) == maker.text + std::string(CALC_ACCOUNT_HANDLE));
}

TEST_CASE("the combo boxes hold their items in stored order with their selections") {
  Calculator calculator;
  Started(calculator);
  // The system's own row height for the default GUI font, from a combo box
  // of this process made the plain way.
  HWND plain = CreateWindowExW(0, L"ComboBox", L"", WS_POPUP | CBS_DROPDOWN | WS_VSCROLL, 0, 0, 72, 160, nullptr,
                               nullptr, nullptr, nullptr);
  REQUIRE(plain);
  SendMessageW(plain, WM_SETFONT, WPARAM(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
  const int system_row = int(SendMessageW(plain, CB_GETITEMHEIGHT, 0, 0));
  DestroyWindow(plain);

  struct Row {
    const char* unit;
    std::vector<std::string> items;
    int selection;
    const char* field;
  };
  const Row rows[] = {
      {"组合框1", {"16：9", "2.35：1", "4：3"}, 0, "16：9"},
      {"边框组合", {"80mm", "70mm", "15mm", "10mm"}, -1, "80mm"},
  };
  for (const Row& row : rows) {
    CAPTURE(std::string(row.unit));
    HWND combo = calculator.Unit(row.unit);
    CHECK(driver::ComboItems(combo) == row.items);
    CHECK(driver::ComboSelection(combo) == row.selection);
    CHECK(calculator.Text(row.unit) == std::string(row.field));
    DWORD_PTR row_height = 0;
    SendMessageTimeoutW(combo, CB_GETITEMHEIGHT, 0, 0, SMTO_NORMAL, 5000, &row_height);
    CHECK(int(row_height) == system_row + 1);

    // Dropped down, the list opens below the field, within the 160 pixels
    // of field and list together, with room for every item.
    HWND field = driver::ComboField(combo);
    REQUIRE(calculator.Program().PressKey(field, VK_F4));
    HWND list = calculator.Program().WaitForWindowOfClass(L"ComboLBox", 5000);
    REQUIRE_MESSAGE(list, calculator.Program().Error());
    RECT list_rect{}, list_client{}, combo_rect{};
    GetWindowRect(list, &list_rect);
    GetClientRect(list, &list_client);
    GetWindowRect(combo, &combo_rect);
    CHECK(list_rect.left == combo_rect.left);
    CHECK(list_rect.top == combo_rect.bottom);
    CHECK(list_rect.bottom - combo_rect.top <= 160);
    CHECK(list_client.bottom >= int(row.items.size()) * int(row_height));
    REQUIRE(calculator.Program().PressKey(field, VK_F4));
    CHECK(!IsWindowVisible(list));
  }
}

TEST_CASE("the close box, WM_CLOSE, Esc and Alt+F4 each end the program with exit code 0") {
  struct Row {
    const char* how;
    void (*close)(Calculator&);
  };
  const Row rows[] = {
      {"the close box (its click sends SC_CLOSE)",
       [](Calculator& c) { PostMessageW(c.Window(), WM_SYSCOMMAND, SC_CLOSE, 0); }},
      {"WM_CLOSE", [](Calculator& c) { PostMessageW(c.Window(), WM_CLOSE, 0, 0); }},
      {"Esc in 对角线尺寸", [](Calculator& c) { c.Program().PressKey(c.Unit("对角线尺寸"), VK_ESCAPE); }},
      {"Alt+F4 in 对角线尺寸",
       [](Calculator& c) { c.Program().PressKey(c.Unit("对角线尺寸"), VK_F4, false, false, true); }},
  };
  for (const Row& row : rows) {
    CAPTURE(std::string(row.how));
    Calculator calculator;
    Started(calculator);
    row.close(calculator);
    uint32_t exit_code = 1;
    REQUIRE_MESSAGE(calculator.Program().WaitForExit(exit_code), calculator.Program().Error());
    CHECK(exit_code == 0);
    CHECK(!IsWindow(calculator.Window()));
  }
}
