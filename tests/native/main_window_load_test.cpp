// Loading MainWindow: every unit exists with its kind's settings, captions,
// items and selections, and no event reaches a routine while it loads.
#include <doctest/doctest.h>

#include "calculator/main_window_ids.h"
#include "form_runtime/init_runtime.h"
#include "form_runtime/runtime_state.h"
#include "form_runtime/start_window.h"
#include "form_runtime/window_object.h"
#include "form_units/combo_box.h"
#include "form_units/group_box.h"
#include "form_units/hyper_linker.h"
#include "form_units/label.h"
#include "form_units/pic_box.h"
#include "form_units/shape_box.h"
#include "form_units/window_unit.h"
#include "tests/support/error_report_of.h"
#include "tests/support/gbk.h"
#include "tests/support/loaded_window.h"
#include "tests/support/main_window_table.h"
#include "tests/support/test_code_map.h"

namespace {
// Loads MainWindow on a test platform and compares both sides of the result: the settings held by
// the units and the state of the controls created for them. The first case loads with a code map
// built on CountingRoutine, so a routine run during loading shows up in the counter. The others
// use no such map. The final case performs the loading steps itself, because it needs the platform
// to fail and the error report to be caught.
int routine_runs = 0;
void CountingRoutine() { ++routine_runs; }
const TestCodeMap kCounting(CountingRoutine);
}  // namespace

TEST_CASE("after loading, the boxes are empty and the lists show their stored texts") {
  // The counter is a global, so it is cleared before the load whose runs it must count.
  routine_runs = 0;
  LoadedMainWindow w(kCounting.Map());
  CHECK(routine_runs == 0);
  // Loading has to leave this count balanced, whatever it did in between.
  CHECK(EventSuppressionCount() == 0);
  CHECK(w.platform.shows == 1);

  for (uint32_t edit : {unit::kDiagonal, unit::kMinThrowRatio, unit::kMaxThrowRatio})
    CHECK(w.Control(edit).text.empty());
  // The colon here is the full-width one, so the text needs converting to GBK. A plain ASCII text
  // such as "80mm" has the same bytes in both encodings and is compared directly.
  CHECK(w.Control(unit::kAspectRatio).text == Gbk("16：9"));
  CHECK(w.Control(unit::kAspectRatio).selection == 0);
  CHECK(w.Control(unit::kAspectRatio).items == std::vector<std::string>{Gbk("16：9"), Gbk("2.35：1"), Gbk("4：3")});
  CHECK(w.Control(unit::kBorder).text == "80mm");
  // Nothing is selected even though the text equals the first item: the box shows its stored text,
  // not a choice from the list.
  CHECK(w.Control(unit::kBorder).selection == -1);
  CHECK(w.Control(unit::kBorder).items == std::vector<std::string>{"80mm", "70mm", "15mm", "10mm"});
  // Both drop-down boxes are created tall enough to open their list.
  CHECK(w.Control(unit::kAspectRatio).bounds.height == 160);
  CHECK(w.Control(unit::kBorder).bounds.height == 160);
  for (const ExpectedUnit& e : kExpectedUnits) {
    INFO(std::string(e.name));
    CHECK(w.Control(e.id).visible);
    CHECK(w.Control(e.id).enabled);
  }
}

TEST_CASE("the window's own settings") {
  LoadedMainWindow w;
  // Id 0 is the window itself, which is a unit like its controls.
  const WindowSettings& s = UnitAs<WindowUnit>(0).Settings();
  CHECK(s.caption == "Tavelin  V1.0");
  CHECK(s.border == 2);
  CHECK(s.start_position == 1);
  CHECK_FALSE(s.maximise_button);
  CHECK(s.minimise_button);
  CHECK(s.control_box);
  CHECK(s.esc_closes_window);
  CHECK_FALSE(s.enter_moves_focus);
  CHECK(s.shown_in_taskbar);
  CHECK(s.background_colour == 0xFF000000u);
  // The same size as the application icon read in icon_file_test.cpp, so the record holds the icon
  // file at full length.
  CHECK(s.icon.size() == 67646);
}

TEST_CASE("labels carry their captions, borders, alignments and colours") {
  LoadedMainWindow w;
  // Only what differs between labels is in the table; vertical alignment, word wrap and background
  // are the same for these rows and are checked in the loop. Colours keep red in the low byte, so
  // 0xFF0090 is RGB(144, 0, 255).
  struct Row { const char* name; int border; int align; uint32_t colour; } rows[] = {
      {"修改对角线尺寸请重新输入2", 0, 0, 0},
      {"修改对角线尺寸请重新输入1", 0, 0, 0},
      {"修改对角线尺寸请重新输入", 0, 0, 0},
      {"混响6", 0, 1, 0},
      {"边框宽度", 0, 0, 0},
      {"外框总高", 5, 1, 0},
      {"外框总长", 5, 1, 0},
      {"投影高度", 5, 1, 0},
      {"投影宽度", 5, 1, 0},
      {"最大距离", 5, 1, 0},
      {"最大距离1", 0, 0, 0},
      {"最大投射比1", 0, 0, 0},
      {"最小投射比1", 0, 0, 0},
      {"外框总高1", 0, 0, 0},
      {"外框总长1", 0, 0, 0},
      {"投影高度1", 0, 0, 0},
      {"投影宽度1", 0, 0, 0},
      {"观影距离大", 0, 1, 0xFF0090},
      {"观影距离小", 0, 1, 0xFF0090},
      {"混响1", 0, 0, 0},
      {"对角线尺寸1", 0, 0, 0},
      {"比例", 0, 0, 0},
      {"最小距离", 5, 1, 0},
      {"最小距离1", 0, 0, 0},
  };
  for (const Row& r : rows) {
    INFO(std::string(r.name));
    const UnitId id = ExpectedUnitId(r.name);
    const Label& l = UnitAs<Label>(id);
    CHECK(l.Caption() == Gbk(ExpectedStartText(r.name)));
    // The caption is checked twice, in the unit and in the platform's control, because one could
    // be right while the other was never set.
    CHECK(w.Control(id).text == Gbk(ExpectedStartText(r.name)));
    CHECK(l.Settings().border == r.border);
    CHECK(l.Settings().horizontal_alignment == r.align);
    CHECK(l.Settings().vertical_alignment == 1);
    CHECK_FALSE(l.Settings().word_wrap);
    CHECK(l.Settings().text_colour == r.colour);
    CHECK(l.Settings().background_colour == 0xFF000000u);
  }
  const Label& maker = UnitAs<Label>(ExpectedUnitId(kExpectedMakerTextStart.unit));
  // rfind with position 0 can match only at the start, so this is a prefix test. Just the
  // beginning of this label's text is expected; the rest is left open.
  CHECK(maker.Caption().rfind(Gbk(kExpectedMakerTextStart.text), 0) == 0);
}

TEST_CASE("group boxes, the picture box, the shape box and the link") {
  LoadedMainWindow w;
  for (const char* name : {"分组框1", "分组框2", "分组框3"}) {
    INFO(name);
    CHECK(UnitAs<GroupBox>(ExpectedUnitId(name)).Settings().caption == Gbk(ExpectedStartText(name)));
  }

  const PicBoxSettings& pic = UnitAs<PicBox>(ExpectedUnitId("图片框1")).Settings();
  CHECK(pic.display_mode == 0);
  CHECK(pic.border == 0);
  // A PNG file starts with one non-text byte and then these three letters. An empty picture would
  // make substr throw, which also fails the case.
  CHECK(pic.picture.substr(1, 3) == "PNG");

  const ShapeBox& shape = UnitAs<ShapeBox>(ExpectedUnitId("外形框1"));
  CHECK(shape.Settings().shape == 0);
  CHECK(shape.Settings().line_style == 1);
  CHECK(shape.PenWidth() == 1);
  CHECK(shape.Settings().fill_colour == 0xFF000000u);

  const HyperLinker& link = UnitAs<HyperLinker>(ExpectedUnitId("超级链接框1"));
  CHECK(link.Settings().link_kind == 1);
  CHECK_FALSE(link.Settings().web_address.empty());
  // The caption is a fixed start followed by the link's own address. The address is taken from the
  // settings, so it is not repeated here.
  CHECK(link.Settings().caption == Gbk(kExpectedLinkTextStart.text) + link.Settings().web_address);
  CHECK(link.Target() == link.Settings().web_address);
  CHECK(link.TextColour() == 0xFF0000u);  // RGB(0, 0, 255)
}

TEST_CASE("a creation failure of the platform ends the load with the start-window error") {
  RuntimeSandbox s;
  // Set before anything is loaded, so the failure strikes while the window is being created.
  s.platform.fail_creation = true;
  std::vector<uint8_t> block = MainWindowBlock();
  ProgramInfo info = TestProgramInfo(block, nullptr);
  // Only the address is handed over, so info must outlive the load. It is set before InitRuntime,
  // and the load comes last.
  SetCurrentProgramInfo(&info);
  InitRuntime();
  // Only the load runs inside ErrorReportOf, so the setup above cannot be the source of the
  // report.
  CHECK(ErrorReportOf(s, [] { LoadStartWindow(kMainWindow); }) ==
        "运行时出错!\r\n\r\n错误信息：载入启动窗口失败\r\n\r\n1375797249, 0\r\n\"\"\r\n\"\"\r\n");
}
