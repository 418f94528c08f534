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
#include "runtime_interface/constant_area.h"
#include "tests/support/error_report_of.h"
#include "tests/support/gbk.h"
#include "tests/support/loaded_window.h"
#include "tests/support/main_window_table.h"

// Reads and writes properties of a loaded window and follows each value across the boundary
// between program and runtime. Texts read come back as heap copies that the caller must release
// with FreeValue, which the live block count makes visible. In-memory controls stand behind the
// properties, so a test can change a control directly and see whether a read follows it. The
// failure tests run one access inside ErrorReportOf and compare the whole report, with a newly
// loaded window for each case.
TEST_CASE("an empty text reads as no text; any other text as a fresh copy of exactly its length") {
  LoadedMainWindow w;
  size_t blocks = ValueHeapLiveBlocks();
  CHECK(w.TextCopy(unit::kDiagonal, property::kEditBoxContent) == nullptr);
  CHECK(w.TextCopy(unit::kPictureWidth, property::kLabelCaption) == nullptr);
  // Reading an empty text allocates nothing, so a null result needs no release.
  CHECK(ValueHeapLiveBlocks() == blocks);

  struct Row { const char* what; std::string text; } rows[] = {
      {"spaces", "   "},
      {"a number", "100"},
      {"several thousand characters", std::string(5000, '7') + "x"},
  };
  for (const Row& r : rows) {
    INFO(std::string(r.what));
    w.Control(unit::kDiagonal).text = r.text;
    char* a = w.TextCopy(unit::kDiagonal, property::kEditBoxContent);
    char* b = w.TextCopy(unit::kDiagonal, property::kEditBoxContent);
    // These must stop the test on null, since building a string from a null pointer or measuring
    // it is undefined.
    REQUIRE(a != nullptr);
    REQUIRE(b != nullptr);
    CHECK(a != b);  // two reads, two copies
    CHECK(std::string(a) == r.text);
    CHECK(std::strlen(b) == r.text.size());
    // One block for each copy; both belong to the caller until the two FreeValue calls bring the
    // count back.
    CHECK(ValueHeapLiveBlocks() == blocks + 2);
    FreeValue(a);
    FreeValue(b);
    CHECK(ValueHeapLiveBlocks() == blocks);
  }
}

TEST_CASE("combo boxes: the field's text and the list's selection") {
  LoadedMainWindow w;
  CHECK(w.ReadText(unit::kBorder, property::kComboBoxContent) == "80mm");
  // The field can hold a text while no list item is selected; -1 stands for no selection.
  CHECK(w.ReadInteger(unit::kBorder, property::kComboBoxCurrentSelection) == -1);
  CHECK(w.ReadText(unit::kAspectRatio, property::kComboBoxContent) == Gbk("16：9"));
  CHECK(w.ReadInteger(unit::kAspectRatio, property::kComboBoxCurrentSelection) == 0);
  // Choosing an item moves the selection and the field's text together, unlike the typed text
  // further down, which leaves the selection at -1.
  w.Control(unit::kAspectRatio).UserChooses(2);
  CHECK(w.ReadInteger(unit::kAspectRatio, property::kComboBoxCurrentSelection) == 2);
  CHECK(w.ReadText(unit::kAspectRatio, property::kComboBoxContent) == Gbk("4：3"));
  w.Control(unit::kBorder).text = "12.25mm";  // typed into the field
  CHECK(w.ReadText(unit::kBorder, property::kComboBoxContent) == "12.25mm");
  CHECK(w.ReadInteger(unit::kBorder, property::kComboBoxCurrentSelection) == -1);
}

TEST_CASE("a caption write stores a copy, sets the window text and repaints, every time") {
  LoadedMainWindow w;
  MemoryControl& c = w.Control(unit::kPictureWidth);
  std::string text = "2214";
  for (int i = 1; i <= 2; ++i) {  // the same caption twice still repaints
    w.WriteText(unit::kPictureWidth, property::kLabelCaption, text.c_str());
    CHECK(c.text == "2214");
    CHECK(c.invalidations == i);
  }
  // Overwrites the caller's string after the write. A label that had kept the pointer instead of a
  // copy could no longer be relied on to read "2214".
  text = "changed";  // the label kept its own copy
  CHECK(w.ReadText(unit::kPictureWidth, property::kLabelCaption) == "2214");
  // A null text clears the caption, and the next read gives null again, so the two directions
  // agree on how an empty text is passed.
  w.WriteText(unit::kPictureWidth, property::kLabelCaption, nullptr);
  CHECK(c.text.empty());
  CHECK(w.TextCopy(unit::kPictureWidth, property::kLabelCaption) == nullptr);
}

TEST_CASE("common properties come from the control, or from the record once it is gone") {
  LoadedMainWindow w;
  CHECK(w.ReadInteger(unit::kDiagonal, property::kLeft) == 414);
  CHECK(w.ReadInteger(unit::kDiagonal, property::kTop) == 25);
  CHECK(w.ReadInteger(unit::kDiagonal, property::kWidth) == 108);
  CHECK(w.ReadInteger(unit::kDiagonal, property::kVisible) == 1);
  CHECK(w.ReadInteger(unit::kDiagonal, property::kDisabled) == 0);
  CHECK(w.ReadInteger(unit::kPictureWidth, property::kMousePointer) == 32513);
  CHECK(w.TextCopy(unit::kPictureWidth, property::kTag) == nullptr);  // empty tag
  // Moves the control without touching its record, so the 400 below can only come from the
  // control.
  w.Control(unit::kDiagonal).bounds.left = 400;
  CHECK(w.ReadInteger(unit::kDiagonal, property::kLeft) == 400);
  WriteUnitProperty(kMainWindow, unit::kDiagonal, property::kVisible, kWholeValue, 0, 0);
  CHECK_FALSE(w.Control(unit::kDiagonal).visible);
}

TEST_CASE("FreeValue ignores no text and everything inside the constant area") {
  LoadedMainWindow w;
  size_t blocks = ValueHeapLiveBlocks();
  FreeValue(nullptr);
  FreeValue(const_cast<char*>(&kConstantArea.empty_text));
  FreeValue(const_cast<double*>(&kConstantArea.far_viewing_angle));
  // The very last byte of the area. The range check has to cover addresses inside a constant too,
  // not just the start of one.
  FreeValue(reinterpret_cast<char*>(const_cast<ConstantArea*>(&kConstantArea)) + sizeof(ConstantArea) - 1);
  CHECK(ValueHeapLiveBlocks() == blocks);
}

TEST_CASE("each failing access ends the program with its report") {
  struct Row {
    const char* what;
    // Held as a callable so that the failing access runs inside ErrorReportOf and not while the
    // table is built.
    std::function<void()> access;
    const char* report;  // UTF-8
  } rows[] = {
      {"read, no such window",
       [] { ReadUnitProperty(kAbsentWindowId, unit::kDiagonal, property::kEditBoxContent, kWholeValue); },
       "运行时出错!\r\n\r\n错误信息：未载入欲访问窗口组件所在的窗口\r\n\r\n1375797250, 369164421\r\n未找到所指定的窗口\r\n"},
      {"write, no such window",
       [] { WriteUnitProperty(kAbsentWindowId, unit::kPictureWidth, property::kLabelCaption, kWholeValue, 0, 0); },
       "运行时出错!\r\n\r\n错误信息：未载入欲访问窗口组件所在的窗口\r\n\r\n1375797250, 369164450\r\n未找到所指定的窗口\r\n"},
      {"event, no such window",
       [] { DispatchUnitEvent(kAbsentWindowId, unit::kDiagonal, edit_box_event::kContentChanged, 0, nullptr); },
       "运行时出错!\r\n\r\n错误信息：未找到引发事件的窗口\r\n\r\n1375797250, 0\r\n未找到所指定的窗口\r\n"},
      {"event, no such unit",
       [] { DispatchUnitEvent(kMainWindow, kAbsentUnitId, edit_box_event::kContentChanged, 0, nullptr); },
       "运行时出错!\r\n\r\n错误信息：未找到引发事件的窗口组件\r\n\r\n1375797249, 369203609\r\n\"\"\r\n未找到所指定的窗口组件\r\n"},
  };
  for (const Row& r : rows) {
    INFO(std::string(r.what));
    LoadedMainWindow w;
    // When the window is missing, a failed event reports 0 as the unit although one was passed;
    // reads and writes report the unit they were given. When just the unit is missing, a quoted
    // line for the window precedes the not-found line.
    std::string report = ErrorReportOf(w, r.access);
    CHECK(report == r.report);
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
    // Makes the control differ from its record before the close. The 414 read afterwards then
    // proves that the record is used, not the control's last position.
    w.Control(unit::kDiagonal).bounds.left = 1;
    w.platform.CloseWindow(MainWindowObject());
    CHECK(w.ReadInteger(unit::kDiagonal, property::kLeft) == 414);
    // The window's definition outlives its controls, so the report ends with two quoted lines and
    // no not-found line. The message alone tells reading from writing.
    std::string report = ErrorReportOf(w, [&] {
      if (r.write)
        WriteUnitProperty(kMainWindow, unit::kDiagonal, property::kEditBoxContent, kWholeValue, 0, 0);
      else
        ReadUnitProperty(kMainWindow, unit::kDiagonal, property::kEditBoxContent, kWholeValue);
    });
    CHECK(report == std::string("运行时出错!\r\n\r\n错误信息：") + r.message +
                        "\r\n\r\n1375797249, 369164421\r\n\"\"\r\n\"\"\r\n");
  }
}

TEST_CASE("a text copy the heap cannot supply is reported with its size") {
  LoadedMainWindow w;
  // Five characters and the terminating zero make the 6 bytes named in the report.
  w.Control(unit::kDiagonal).text = "12345";
  // With 0 the very next allocation fails, so the text has to be in place before this call.
  ValueHeapFailAfter(0);
  std::string report =
      ErrorReportOf(w, [] { ReadUnitProperty(kMainWindow, unit::kDiagonal, property::kEditBoxContent, kWholeValue); });
  // The limit is not tied to the window object, so it is lifted here before later code needs the
  // heap.
  ValueHeapFailAfter(SIZE_MAX);
  // The identifiers are 0, 0 although the read named a window and a unit: the heap reports the
  // failure without knowing who asked.
  CHECK(report == "运行时出错!\r\n\r\n错误信息：分配 6 字节内存失败!\r\n\r\n0, 0\r\n");
}
