// Property reads and writes at the runtime boundary: the text rules, the
// ownership of what crosses it, and the failures of each step.
#include <doctest/doctest.h>

#include <cstring>
#include <functional>
#include <string>

#include "calculator/main_window_ids.h"
#include "form_runtime/event_delivery.h"
#include "form_runtime/property_access.h"
#include "form_runtime/unit_events.h"
#include "form_runtime/value_heap.h"
#include "form_runtime/window_object.h"
#include "form_runtime/window_table.h"
#include "runtime_interface/constant_area.h"
#include "tests/support/gbk.h"
#include "tests/support/loaded_window.h"

namespace {
char* ReadRaw(uint32_t unit, int32_t index) {
  return reinterpret_cast<char*>(static_cast<uintptr_t>(ReadUnitProperty(kMainWindow, unit, index, -1)));
}

template <class F>
std::string ReportOf(RuntimeSandbox& s, F&& f) {
  try {
    f();
  } catch (const ProcessEnded& e) {
    CHECK(e.code == -1);
    REQUIRE(s.host.reports.size() == 1);
    return s.host.reports[0];
  }
  FAIL("no runtime error");
  return {};
}
}  // namespace

TEST_CASE("an empty text reads as no text; any other text as a fresh copy of exactly its length") {
  LoadedMainWindow w;
  size_t blocks = ValueHeapLiveBlocks();
  CHECK(ReadRaw(unit::kDiagonal, 8) == nullptr);
  CHECK(ReadRaw(unit::kPictureWidth, 8) == nullptr);
  CHECK(ValueHeapLiveBlocks() == blocks);

  struct Row { const char* what; std::string text; } rows[] = {
      {"spaces", "   "},
      {"a number", "100"},
      {"several thousand characters", std::string(5000, '7') + "x"},
  };
  for (const Row& r : rows) {
    INFO(std::string(r.what));
    w.Control(unit::kDiagonal).text = r.text;
    char* a = ReadRaw(unit::kDiagonal, 8);
    char* b = ReadRaw(unit::kDiagonal, 8);
    REQUIRE(a != nullptr);
    REQUIRE(b != nullptr);
    CHECK(a != b);  // two reads, two copies
    CHECK(std::string(a) == r.text);
    CHECK(std::strlen(b) == r.text.size());
    CHECK(ValueHeapLiveBlocks() == blocks + 2);
    FreeValue(a);
    FreeValue(b);
    CHECK(ValueHeapLiveBlocks() == blocks);
  }
}

TEST_CASE("combo boxes: the field's text and the list's selection") {
  LoadedMainWindow w;
  CHECK(w.ReadText(unit::kBorder, 9) == "80mm");
  CHECK(w.ReadInteger(unit::kBorder, 19) == -1);
  CHECK(w.ReadText(unit::kAspectRatio, 9) == Gbk("16：9"));
  CHECK(w.ReadInteger(unit::kAspectRatio, 19) == 0);
  w.Control(unit::kAspectRatio).UserChooses(2);
  CHECK(w.ReadInteger(unit::kAspectRatio, 19) == 2);
  CHECK(w.ReadText(unit::kAspectRatio, 9) == Gbk("4：3"));
  w.Control(unit::kBorder).text = "12.25mm";  // typed into the field
  CHECK(w.ReadText(unit::kBorder, 9) == "12.25mm");
  CHECK(w.ReadInteger(unit::kBorder, 19) == -1);
}

TEST_CASE("a caption write stores a copy, sets the window text and repaints, every time") {
  LoadedMainWindow w;
  MemoryControl& c = w.Control(unit::kPictureWidth);
  std::string text = "2214";
  for (int i = 1; i <= 2; ++i) {  // the same caption twice still repaints
    w.WriteText(unit::kPictureWidth, 8, text.c_str());
    CHECK(c.text == "2214");
    CHECK(c.invalidations == i);
  }
  text = "changed";  // the label kept its own copy
  CHECK(w.ReadText(unit::kPictureWidth, 8) == "2214");
  w.WriteText(unit::kPictureWidth, 8, nullptr);
  CHECK(c.text.empty());
  CHECK(ReadRaw(unit::kPictureWidth, 8) == nullptr);
}

TEST_CASE("common properties come from the control, or from the record once it is gone") {
  LoadedMainWindow w;
  CHECK(w.ReadInteger(unit::kDiagonal, 0) == 414);
  CHECK(w.ReadInteger(unit::kDiagonal, 1) == 25);
  CHECK(w.ReadInteger(unit::kDiagonal, 2) == 108);
  CHECK(w.ReadInteger(unit::kDiagonal, 5) == 1);
  CHECK(w.ReadInteger(unit::kDiagonal, 6) == 0);
  CHECK(w.ReadInteger(unit::kPictureWidth, 7) == 32513);
  CHECK(ReadRaw(unit::kPictureWidth, 4) == nullptr);  // empty tag
  w.Control(unit::kDiagonal).bounds.left = 400;
  CHECK(w.ReadInteger(unit::kDiagonal, 0) == 400);
  WriteUnitProperty(kMainWindow, unit::kDiagonal, 5, -1, 0, 0);
  CHECK_FALSE(w.Control(unit::kDiagonal).visible);
}

TEST_CASE("FreeValue ignores no text and everything inside the constant area") {
  LoadedMainWindow w;
  size_t blocks = ValueHeapLiveBlocks();
  FreeValue(nullptr);
  FreeValue(const_cast<char*>(&kConstantArea.empty_text));
  FreeValue(const_cast<double*>(&kConstantArea.far_viewing_angle));
  FreeValue(reinterpret_cast<char*>(const_cast<ConstantArea*>(&kConstantArea)) + sizeof(ConstantArea) - 1);
  CHECK(ValueHeapLiveBlocks() == blocks);
}

TEST_CASE("each failing access ends the program with its report") {
  struct Row {
    const char* what;
    std::function<void()> access;
    const char* report;  // UTF-8
  } rows[] = {
      {"read, no such window", [] { ReadUnitProperty(0x52010002, unit::kDiagonal, 8, -1); },
       "运行时出错!\r\n\r\n错误信息：未载入欲访问窗口组件所在的窗口\r\n\r\n1375797250, 369164421\r\n未找到所指定的窗口\r\n"},
      {"write, no such window", [] { WriteUnitProperty(0x52010002, unit::kPictureWidth, 8, -1, 0, 0); },
       "运行时出错!\r\n\r\n错误信息：未载入欲访问窗口组件所在的窗口\r\n\r\n1375797250, 369164450\r\n未找到所指定的窗口\r\n"},
      {"event, no such window",
       [] { DispatchUnitEvent(0x52010002, unit::kDiagonal, edit_box_event::kContentChanged, 0, nullptr); },
       "运行时出错!\r\n\r\n错误信息：未找到引发事件的窗口\r\n\r\n1375797250, 0\r\n未找到所指定的窗口\r\n"},
      {"event, no such unit",
       [] { DispatchUnitEvent(kMainWindow, 0x16019999, edit_box_event::kContentChanged, 0, nullptr); },
       "运行时出错!\r\n\r\n错误信息：未找到引发事件的窗口组件\r\n\r\n1375797249, 369203609\r\n\"\"\r\n未找到所指定的窗口组件\r\n"},
  };
  for (const Row& r : rows) {
    INFO(std::string(r.what));
    LoadedMainWindow w;
    std::string report = ReportOf(w, r.access);
    CHECK(Utf8FromGbk(report) == r.report);
  }
}

TEST_CASE("after the window is gone, kind properties fail to read and write; common ones read the record") {
  struct Row { const char* what; bool write; const char* message; } rows[] = {
      {"read", false, "读取组件属性时发现指定窗口尚未载入"},
      {"write", true, "修改组件属性时发现指定窗口尚未载入"},
  };
  for (const Row& r : rows) {
    INFO(std::string(r.what));
    LoadedMainWindow w;
    w.Control(unit::kDiagonal).bounds.left = 1;
    w.platform.CloseWindow(*FindWindowEntry(kMainWindow)->window);
    CHECK(w.ReadInteger(unit::kDiagonal, 0) == 414);
    std::string report = ReportOf(w, [&] {
      if (r.write) WriteUnitProperty(kMainWindow, unit::kDiagonal, 8, -1, 0, 0);
      else ReadUnitProperty(kMainWindow, unit::kDiagonal, 8, -1);
    });
    CHECK(Utf8FromGbk(report) ==
          std::string("运行时出错!\r\n\r\n错误信息：") + r.message + "\r\n\r\n1375797249, 369164421\r\n\"\"\r\n\"\"\r\n");
  }
}

TEST_CASE("a text copy the heap cannot supply is reported with its size") {
  LoadedMainWindow w;
  w.Control(unit::kDiagonal).text = "12345";
  ValueHeapFailAfter(0);
  std::string report = ReportOf(w, [] { ReadUnitProperty(kMainWindow, unit::kDiagonal, 8, -1); });
  ValueHeapFailAfter(SIZE_MAX);
  CHECK(Utf8FromGbk(report) == "运行时出错!\r\n\r\n错误信息：分配 6 字节内存失败!\r\n\r\n0, 0\r\n");
}
