// The program's whole life inside its entry: start-up, the loop, the end, and
// the runtime errors that end it early.
#include <doctest/doctest.h>

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "calculator/floating_point_environment.h"
#include "calculator/main_window_ids.h"
#include "form_runtime/exit_routines.h"
#include "form_runtime/init_runtime.h"
#include "form_runtime/message_loop.h"
#include "form_runtime/property_access.h"
#include "form_runtime/runtime_app.h"
#include "form_runtime/runtime_error.h"
#include "form_runtime/runtime_services.h"
#include "form_runtime/runtime_state.h"
#include "form_runtime/start_window.h"
#include "form_runtime/window_object.h"
#include "form_runtime/window_table.h"
#include "runtime_interface/constant_area.h"
#include "runtime_interface/runtime_entries.h"
#include "tests/support/definition_edits.h"
#include "tests/support/error_report_of.h"
#include "tests/support/gbk.h"
#include "tests/support/loaded_window.h"
#include "tests/support/main_window_table.h"
#include "tests/support/test_code_map.h"

namespace {
// Drives the runtime from entry to exit on an in-memory platform and compares what the platform
// and host recorded. Tests on a RuntimeSandbox start the program themselves from a definition
// block, which some of them alter first; tests on a LoadedMainWindow begin with the window loaded.
// ErrorReportOf runs a step that ends the program and hands back its report. The counter and the
// list are filled by free functions the runtime calls back, so the tests that check them against
// fixed values reset them first.
int end_runs = 0;
void CountEnd() { ++end_runs; }
std::vector<unsigned short> control_words;
// The single edit of the diagonal in the first test reaches this through the code map, so the
// control word is sampled while an event is being handled.
void RecordControlWord() { control_words.push_back(X87ControlWord()); }
const TestCodeMap kMap(nullptr, nullptr, RecordControlWord);
}  // namespace

TEST_CASE("the program runs until its window is closed, then ends once with code 0") {
  RuntimeSandbox s;
  std::vector<uint8_t> block = MainWindowBlock();
  ProgramInfo info = TestProgramInfo(block, kMap.Map());
  end_runs = 0;
  control_words.clear();
  // The platform runs this as its message loop. The close at its end leads to the one quit code 0
  // checked below.
  s.platform.loop_body = [&] {
    CHECK(RunningFlag());
    // The routines run in the environment the entry set up, whatever the
    // process started with.
    ControlOf(kMainWindow, unit::kDiagonal).UserEdits("1");
    RegisterExitRoutine(CountEnd);
    // Registering the same routine again adds nothing: the count stays at 2 and CountEnd later
    // runs once.
    RegisterExitRoutine(CountEnd);
    CHECK(ExitRoutineCount() == 2);  // the program's own end routine and this one
    s.platform.CloseWindow(MainWindowObject());
  };
  // 0x027F selects 53-bit precision in the x87 unit, while the routine must see 0x037F, which is
  // 64-bit. Loading a different word first keeps that check from passing by accident.
  unsigned short before = 0x027F;
  __asm__ volatile("fldcw %0" : : "m"(before));
  int code = RunRuntimeApp(info, ProgramEntry);
  CHECK(code == 0);
  CHECK(s.platform.loops_run == 1);
  CHECK(s.platform.quit_codes == std::vector<int>{0});
  CHECK(end_runs == 1);
  CHECK(ExitRoutineCount() == 0);
  CHECK(control_words == std::vector<unsigned short>{0x037F});
  CHECK(s.host.reports.empty());
  CHECK(WindowTableEntries().empty());  // the definitions were released
}

TEST_CASE("with no window open the loop returns at once and nothing was posted") {
  LoadedMainWindow w;
  w.platform.CloseWindow(MainWindowObject());
  CHECK(w.platform.quit_codes.empty());  // the running flag was not set yet
  RunMessageLoop();
  CHECK(w.platform.loops_run == 0);
  CHECK(RunningFlag());
}

TEST_CASE("an unreadable FormData ends the program before anything else runs") {
  RuntimeSandbox s;
  std::vector<uint8_t> block = MainWindowBlock();
  // Cut in half, the block ends before its definitions do, so the failure comes while they are
  // read.
  block.resize(block.size() / 2);
  ProgramInfo info = TestProgramInfo(block, nullptr);
  std::string report = ErrorReportOf(s, [&] { RunRuntimeApp(info, ProgramEntry); });
  CHECK(report == "运行时出错!\r\n\r\n错误信息：载入窗口模板数据段出错!\r\n\r\n0, 0\r\n");
  CHECK(s.platform.shows == 0);
}

TEST_CASE("a FormData without the start window ends the program unrun") {
  RuntimeSandbox s;
  // The block stays readable and only the window's number differs, so the failure moves on to the
  // lookup of kMainWindow.
  std::vector<uint8_t> block = EditedMainWindowBlock([](WindowDefinition& d) { d.window_id = kAbsentWindowId; });
  ProgramInfo info = TestProgramInfo(block, nullptr);
  end_runs = 0;
  std::string report = ErrorReportOf(s, [&] {
    // These steps are called by hand so that CountEnd can be registered after InitRuntime and
    // before the load fails.
    SetCurrentProgramInfo(&info);
    InitRuntime();
    RegisterExitRoutine(CountEnd);
    LoadStartWindow(kMainWindow);
  });
  CHECK(report == "运行时出错!\r\n\r\n错误信息：载入启动窗口失败\r\n\r\n1375797249, 0\r\n未找到所指定的窗口\r\n");
  // An error end drops the registered routines without calling them, unlike the normal end, where
  // CountEnd ran once.
  CHECK(end_runs == 0);
  CHECK(ExitRoutineCount() == 0);
}

TEST_CASE("a kind settings block that does not parse fails the start window") {
  RuntimeSandbox s;
  std::vector<uint8_t> block = EditedMainWindowBlock([](WindowDefinition& d) {
    std::string& settings = RecordOf(d, unit::kBorder).settings;
    // The definition is still found under its number, so the report closes with two quoted lines
    // instead of the not-found line of the test above.
    settings.resize(settings.size() - 3);
  });
  ProgramInfo info = TestProgramInfo(block, nullptr);
  std::string report = ErrorReportOf(s, [&] { RunRuntimeApp(info, ProgramEntry); });
  CHECK(report == "运行时出错!\r\n\r\n错误信息：载入启动窗口失败\r\n\r\n1375797249, 0\r\n\"\"\r\n\"\"\r\n");
}

TEST_CASE("the error report's text, line by line") {
  RuntimeSandbox s;
  // A number of 0 leaves out the code line and an empty message leaves out the message line.
  // Identifiers are printed as signed decimals, so 0xFFFFFFFF appears as -1.
  struct Row { const char* message; int32_t number; uint32_t w, u; const char* text; } rows[] = {
      {"", 0, 0, 0, "运行时出错!\r\n\r\n0, 0\r\n"},
      {"", 7, 0, 0, "运行时出错!\r\n\r\n错误代码：7\r\n\r\n0, 0\r\n"},
      {"x", -3, unit::kDiagonal, 5, "运行时出错!\r\n\r\n错误代码：-3\r\n\r\n错误信息：x\r\n\r\n369164421, 5\r\n"},
      {"", 0, 0xFFFFFFFF, 0, "运行时出错!\r\n\r\n-1, 0\r\n"},  // not a window identifier: no lookup
  };
  for (const Row& r : rows) {
    INFO(std::string(r.text));
    CHECK(Utf8FromGbk(RuntimeErrorReport(Gbk(r.message), r.number, r.w, r.u)) == r.text);
  }
}

TEST_CASE("the runtime services by number") {
  LoadedMainWindow w;
  int before = ExitRoutineCount();
  CHECK(CallRuntimeService(3, reinterpret_cast<ServiceWord>(&CountEnd), 0, 0, 0) == 0);
  CHECK(CallRuntimeService(3, reinterpret_cast<ServiceWord>(&CountEnd), 0, 0, 0) == 0);
  // Two calls of service 3 with one address raise the count by one. It is compared with the count
  // at the start, since loading may have registered routines already.
  CHECK(ExitRoutineCount() == before + 1);
  CHECK(CallRuntimeService(7, 1, 2, 3, 4) == 0);  // no such service
  CHECK(CallRuntimeService(-1, 0, 0, 0, 0) == 0);

  // An array in the constant area comes back as a writable copy; any other as it is.
  // (The area is packed: its doubles are reached through byte addresses.)
  const char* stored = reinterpret_cast<const char*>(&kConstantArea) + offsetof(ConstantArea, far_viewing_angle);
  ServiceWord copy = CallRuntimeService(2, reinterpret_cast<ServiceWord>(stored), 0, 0, 0);
  // A REQUIRE, because the lines below read the result as a separate block and then release it.
  REQUIRE(copy != reinterpret_cast<ServiceWord>(stored));
  double value, expected = kConstantArea.far_viewing_angle;
  std::memcpy(&value, reinterpret_cast<const void*>(copy), sizeof value);
  CHECK(value == expected);
  FreeValue(reinterpret_cast<void*>(copy));
  double own = 1.5;
  // A stack variable lies outside the area, so its own address comes back and there is nothing to
  // free.
  CHECK(CallRuntimeService(2, reinterpret_cast<ServiceWord>(&own), 0, 0, 0) == reinterpret_cast<ServiceWord>(&own));
}

TEST_CASE("a resize takes a constant-area block out: what the area holds of it, then zeros") {
  LoadedMainWindow w;
  // The area's last 8 bytes. A request for 20 can therefore take 8 from the area and must fill
  // bytes 8 to 19 with zeros.
  const auto* last = reinterpret_cast<const unsigned char*>(&kConstantArea) + offsetof(ConstantArea, far_viewing_angle);
  struct Row {
    const char* name;
    int32_t bytes;
    int32_t held;  // bytes that come from the area, the rest are 0
  };
  const Row rows[] = {
      {"shorter than the area holds", 3, 3},
      {"all the area holds", 8, 8},
      {"past the area's end", 20, 8},
      {"nothing", 0, 0},
  };
  for (const Row& r : rows) {
    INFO(r.name);
    auto* copy = static_cast<unsigned char*>(kRuntimeEntryTable.resize(const_cast<unsigned char*>(last), r.bytes));
    REQUIRE(copy != last);
    CHECK(std::memcmp(copy, last, size_t(r.held)) == 0);
    for (int32_t i = r.held; i < r.bytes; ++i) CHECK(int(copy[i]) == 0);
    FreeValue(copy);
  }
}
