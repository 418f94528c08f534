// A long session with the built program, driven from this process the way a
// person uses it: 10,000 keystrokes and deletions spread over the three edit
// boxes, one paste of 100,000 characters into the diagonal box, and changes
// of the aspect ratio and the border in between (list items chosen, borders
// typed). The steps are a table made up front from a fixed seed.
//
// After every step the labels read what a fresh computation of the current
// texts gives. The computation is the program's own routines over in-memory
// units in this process (tests/support), fed the texts that the program's
// boxes hold after the step: the edited box's text is read back from the
// program, checked against what the typing should have left there, and
// given to the in-memory box as one change; a list step gives the in-memory
// list the program's selection or border text. The in-memory labels matched
// the program's before the step, so they hold what the routine reads back.
// Then everything is compared: the eight result labels, the three boxes,
// the ratio's selection and the border's text, thirteen reads of about
// 0.03 ms each under Wine. Comparing only what a step can change (six
// labels after a diagonal step, one after a throw-ratio step) saves about a
// tenth of the run's time, too little to give up seeing a label change that
// no step should have changed.
//
// At the end the program is closed. It is tavelin built with a process start
// that reports the value heap after the runtime's end (heap_report.h), so
// its exit code says whether every text was released. Before that, the
// process's handle, GDI and USER object counts and its memory are compared
// with what they were after a warm-up of every kind of step.
#include <doctest/doctest.h>
#include <windows.h>
#include <psapi.h>

#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "calculator/main_window_ids.h"
#include "tests/native/test_sequence.h"
#include "tests/support/calculator_window.h"
#include "tests/support/main_window_table.h"
#include "tests/support/gbk.h"
#include "tests/windows/driver/calculator_window.h"
#include "tests/windows/driver/heap_report.h"

namespace {

using Model = CalculatorWindow;

constexpr int kKeystrokes = 10000;    // keystrokes and deletions
constexpr int kPasteAt = 5000;        // the long paste comes after this many
constexpr size_t kPasteLength = 100000;
constexpr int kListChangeEvery = 200;  // keystrokes between two list changes

// ---- The boxes, the labels and the steps ----

struct EditBoxUnit {
  const char* name;
  uint32_t id;
};
const EditBoxUnit kBoxes[] = {
    {"对角线尺寸", unit::kDiagonal}, {"最小投射比", unit::kMinThrowRatio}, {"最大投射比", unit::kMaxThrowRatio}};
enum BoxIndex { kDiagonalBox, kMinRatioBox, kMaxRatioBox };


enum class Kind {
  kType,         // one character typed at the end of a box
  kBackspace,    // the last character deleted
  kClear,        // all selected, then Backspace
  kPaste,        // all selected, then the clipboard pasted over it
  kChooseRatio,  // an item of 组合框1 chosen (-1: its field cleared, no item selected)
  kChooseBorder, // an item of 边框组合 chosen
  kTypeBorder,   // a text typed over 边框组合's field (empty: the field cleared)
};

struct Step {
  Kind kind;
  int box = 0;            // kType, kBackspace, kClear, kPaste
  wchar_t character = 0;  // kType
  int item = 0;           // kChooseRatio, kChooseBorder
  std::wstring text;      // kPaste, kTypeBorder
};
Step Type(int box, wchar_t character) { return {Kind::kType, box, character, 0, {}}; }
Step Backspace(int box) { return {Kind::kBackspace, box, 0, 0, {}}; }
Step Clear(int box) { return {Kind::kClear, box, 0, 0, {}}; }
Step Paste(int box, std::wstring text) { return {Kind::kPaste, box, 0, 0, std::move(text)}; }
Step ChooseRatio(int item) { return {Kind::kChooseRatio, 0, 0, item, {}}; }
Step ChooseBorder(int item) { return {Kind::kChooseBorder, 0, 0, item, {}}; }
Step TypeBorder(std::wstring text) { return {Kind::kTypeBorder, 0, 0, 0, std::move(text)}; }

// What is typed: mostly digits, then the rest of a number's grammar, a few
// letters, and the full-width forms that ToNumber maps to ASCII.
const wchar_t kTyped[] = L"0123456789012345678901234567890123456789..--e+ mae０１２３４５６７８９．，－　ｅ";
const wchar_t* const kTypedBorders[] = {L"12.25mm", L"abc", L"－５ｍｍ", L"1e3", L"", L" 7", L"80", L"-0.5mm"};

// The long paste: a leading number of 100,000 characters, "１２.５" and
// then digits, one in every thousand of them full-width.
std::wstring LongPaste() {
  std::wstring text = L"１２.５";
  while (text.size() < kPasteLength)
    text += text.size() % 1000 == 0 ? wchar_t(L'０' + text.size() / 1000 % 10) : wchar_t(L'0' + text.size() % 10);
  return text;
}

// Steps in order: a warm-up that takes every kind of step once, then the
// keystrokes with a list change every kListChangeEvery of them and the paste
// in the middle, then the boxes cleared and the lists put back as they
// opened. `marks` says where the warm-up ends and where the long paste and
// the clearing after it lie.
struct Marks {
  size_t warmed_up = 0;  // the first step after the warm-up
  size_t paste = 0;      // the long paste
  size_t after_paste = 0;  // the first step after the paste's box is cleared again
};
std::vector<Step> MakeSteps(Marks& marks) {
  std::vector<Step> steps;
  std::wstring texts[3];
  auto edit = [&](const Step& s) {
    std::wstring& t = texts[s.box];
    if (s.kind == Kind::kType) t += s.character;
    if (s.kind == Kind::kBackspace) t.pop_back();
    if (s.kind == Kind::kClear) t.clear();
    if (s.kind == Kind::kPaste) t = s.text;
    steps.push_back(s);
  };
  for (int box = 0; box < 3; ++box) {
    edit(Type(box, L'1'));
    edit(Type(box, L'５'));
    edit(Backspace(box));
    edit(Clear(box));
  }
  edit(Paste(kDiagonalBox, L"100"));
  steps.push_back(ChooseRatio(1));
  steps.push_back(ChooseBorder(2));
  steps.push_back(TypeBorder(L"12.25mm"));
  steps.push_back(ChooseRatio(-1));
  steps.push_back(ChooseRatio(0));
  steps.push_back(ChooseBorder(0));
  edit(Clear(kDiagonalBox));
  marks.warmed_up = steps.size();

  TestSequence random{0x50A4};
  int list_changes = 0;
  for (int keystroke = 0; keystroke < kKeystrokes; ++keystroke) {
    if (keystroke == kPasteAt) {
      // Under Wine every keystroke onto a number of 100,000 digits takes
      // seconds in the edit control itself (its work grows with the square
      // of the longest run of digits, long_paste_test.cpp); the box is
      // cleared right after.
      marks.paste = steps.size();
      edit(Paste(kDiagonalBox, LongPaste()));
      edit(Clear(kDiagonalBox));
      marks.after_paste = steps.size();
    }
    if (keystroke > 0 && keystroke % kListChangeEvery == 0) {
      const uint64_t r = random.Next();
      if (list_changes++ % 2 == 0) {
        // One change in five takes the selection away.
        steps.push_back(ChooseRatio(r % 5 == 0 ? -1 : int(r % 3)));
      } else if (r % 3 == 0) {
        steps.push_back(TypeBorder(kTypedBorders[(r >> 8) % std::size(kTypedBorders)]));
      } else {
        steps.push_back(ChooseBorder(int((r >> 8) % 4)));
      }
    }
    const uint64_t r = random.Next();
    const int box = r % 4 < 2 ? kDiagonalBox : r % 4 == 2 ? kMinRatioBox : kMaxRatioBox;
    const size_t length = texts[box].size();
    const unsigned roll = unsigned((r >> 8) % 100);
    Step s = Type(box, kTyped[(r >> 16) % (std::size(kTyped) - 1)]);
    // Long texts are mostly shortened, short ones mostly grown.
    if (length > 24) {
      if (roll < 10) s.kind = Kind::kClear;
      else if (roll < 65) s.kind = Kind::kBackspace;
    } else if (length > 0) {
      if (roll < 5) s.kind = Kind::kClear;
      else if (roll < 35) s.kind = Kind::kBackspace;
    }
    edit(s);
  }
  for (int box = 0; box < 3; ++box)
    if (!texts[box].empty()) edit(Clear(box));
  steps.push_back(ChooseRatio(0));
  steps.push_back(ChooseBorder(0));
  return steps;
}

std::string Describe(size_t index, const Step& s) {
  std::string what;
  switch (s.kind) {
    case Kind::kType: what = "typing '" + driver::Utf8(std::wstring(1, s.character)) + "' into "; break;
    case Kind::kBackspace: what = "Backspace in "; break;
    case Kind::kClear: what = "clearing "; break;
    case Kind::kPaste: what = "pasting " + std::to_string(s.text.size()) + " characters into "; break;
    case Kind::kChooseRatio: what = "choosing item " + std::to_string(s.item) + " of 组合框1"; break;
    case Kind::kChooseBorder: what = "choosing item " + std::to_string(s.item) + " of 边框组合"; break;
    case Kind::kTypeBorder: what = "typing \"" + driver::Utf8(s.text) + "\" over 边框组合"; break;
  }
  if (s.kind <= Kind::kPaste) what += kBoxes[s.box].name;
  return "step " + std::to_string(index) + ": " + what;
}

// ---- Reading the program ----

// A window's text; labels are short, so one WM_GETTEXT into a buffer that is
// big enough for them usually does, and a longer text is fetched in full.
std::wstring WideTextOf(HWND window) {
  wchar_t buffer[256];
  DWORD_PTR copied = 0;
  if (!SendMessageTimeoutW(window, WM_GETTEXT, std::size(buffer), LPARAM(buffer), SMTO_NORMAL, 10000, &copied))
    return L"<gone>";
  if (copied < std::size(buffer) - 1) return std::wstring(buffer, size_t(copied));
  return driver::Wide(driver::TextOf(window));
}

std::string GbkOf(const std::wstring& wide) { return Gbk(driver::Utf8(wide)); }
std::string Shown(const std::string& gbk) { return Utf8FromGbk(gbk); }

// ---- The process's resources ----

// The system's handle table, for systems whose GetProcessHandleCount does
// not count another process's handles (Wine answers 0).
struct HandleEntry {
  ULONG owner;
  BYTE type, flags;
  USHORT value;
  PVOID object;
  ULONG access;
};
struct HandleTable {
  ULONG count;
  HandleEntry entries[1];
};

long HandlesFromSystemTable(DWORD process_id) {
  using Query = LONG(WINAPI*)(ULONG, PVOID, ULONG, PULONG);
  auto query = reinterpret_cast<Query>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtQuerySystemInformation")));
  if (!query) return -1;
  constexpr ULONG kSystemHandleInformation = 16;
  constexpr LONG kInfoLengthMismatch = LONG(0xC0000004);
  std::vector<char> buffer(1 << 16);
  for (;;) {
    ULONG needed = 0;
    LONG status = query(kSystemHandleInformation, buffer.data(), ULONG(buffer.size()), &needed);
    if (status == kInfoLengthMismatch) {
      buffer.resize(buffer.size() * 2);
      continue;
    }
    if (status != 0) return -1;
    break;
  }
  const auto* table = reinterpret_cast<const HandleTable*>(buffer.data());
  long n = 0;
  for (ULONG i = 0; i < table->count; ++i) n += table->entries[i].owner == process_id;
  return n;
}

struct CountWindows {
  DWORD process_id;
  long count;
};
BOOL CALLBACK CountIfOwn(HWND window, LPARAM param) {
  auto& c = *reinterpret_cast<CountWindows*>(param);
  DWORD pid = 0;
  GetWindowThreadProcessId(window, &pid);
  if (pid == c.process_id) c.count += 1 + long(driver::Descendants(window).size());
  return TRUE;
}

struct Resources {
  long handles = -1;  // -1: the system does not say
  const char* handles_from = "GetProcessHandleCount";
  long gdi = -1, user = -1;
  const char* user_from = "GetGuiResources";
  double working_set_mib = 0, private_mib = 0;
};

Resources Measure(const driver::Program& program) {
  Resources r;
  DWORD handles = 0;
  if (GetProcessHandleCount(program.Process(), &handles) && handles > 0) {
    r.handles = long(handles);
  } else {
    r.handles = HandlesFromSystemTable(program.ProcessId());
    r.handles_from = "the system's handle table";
  }
  // Wine's GetGuiResources is not implemented: 0 with ERROR_CALL_NOT_IMPLEMENTED.
  SetLastError(0);
  DWORD gdi = GetGuiResources(program.Process(), GR_GDIOBJECTS);
  if (gdi || GetLastError() != ERROR_CALL_NOT_IMPLEMENTED) r.gdi = long(gdi);
  SetLastError(0);
  DWORD user = GetGuiResources(program.Process(), GR_USEROBJECTS);
  if (user || GetLastError() != ERROR_CALL_NOT_IMPLEMENTED) {
    r.user = long(user);
  } else {
    // The windows are the USER objects the program makes and destroys
    // while it runs (a dropped list, a tooltip); its icons and cursors are
    // made once, at start.
    CountWindows c{program.ProcessId(), 0};
    EnumWindows(CountIfOwn, LPARAM(&c));
    r.user = c.count;
    r.user_from = "the process's windows";
  }
  PROCESS_MEMORY_COUNTERS_EX memory{};
  memory.cb = sizeof memory;
  if (GetProcessMemoryInfo(program.Process(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&memory), sizeof memory)) {
    r.working_set_mib = double(memory.WorkingSetSize) / (1024.0 * 1024.0);
    // PagefileUsage is the private commit; Wine leaves PrivateUsage at 0.
    r.private_mib = double(memory.PrivateUsage ? memory.PrivateUsage : memory.PagefileUsage) / (1024.0 * 1024.0);
  }
  return r;
}

std::string ResourcesText(const Resources& r) {
  char text[256];
  snprintf(text, sizeof text, "handles %ld (%s), GDI objects %ld, USER objects %ld (%s), working set %.2f MiB, "
           "private %.2f MiB", r.handles, r.handles_from, r.gdi, r.user, r.user_from, r.working_set_mib,
           r.private_mib);
  return text;
}

// ---- The session ----

class Soak {
 public:
  Soak() { REQUIRE_MESSAGE(program_.Start(TAVELIN_HEAP_REPORT_PROGRAM), program_.Error()); }
  Calculator& Program() { return program_; }

  void Run(size_t index, const Step& s) {
    what_ = Describe(index, s);
    const ULONGLONG start = GetTickCount64();
    switch (s.kind) {
      case Kind::kType:
        REQUIRE_MESSAGE(program_.Type(kBoxes[s.box].name, std::wstring(1, s.character)), Failed());
        texts_[s.box] += s.character;
        break;
      case Kind::kBackspace:
        REQUIRE_MESSAGE(program_.Type(kBoxes[s.box].name, L"\b"), Failed());
        texts_[s.box].pop_back();
        break;
      case Kind::kClear:
        REQUIRE_MESSAGE(ReplaceSelection(kBoxes[s.box].name, nullptr), Failed());
        texts_[s.box].clear();
        break;
      case Kind::kPaste:
        REQUIRE_MESSAGE(ReplaceSelection(kBoxes[s.box].name, &s.text), Failed());
        texts_[s.box] = s.text;
        break;
      case Kind::kChooseRatio:
        if (s.item < 0) {
          REQUIRE_MESSAGE(program_.Clear("组合框1"), Failed());
        } else {
          REQUIRE_MESSAGE(program_.Choose("组合框1", s.item), Failed());
        }
        break;
      case Kind::kChooseBorder:
        REQUIRE_MESSAGE(program_.Choose("边框组合", s.item), Failed());
        break;
      case Kind::kTypeBorder:
        REQUIRE_MESSAGE(s.text.empty() ? program_.Clear("边框组合") : program_.Replace("边框组合", s.text), Failed());
        break;
    }
    if (s.kind <= Kind::kPaste) {
      ComputeAfterEdit(s.box);
    } else {
      TakeLists(s);
    }
    CompareEverything();
    time_ms_[int(s.kind)] += GetTickCount64() - start;
    ++count_[int(s.kind)];
  }

  // Steps of each kind and the time they took, checks included.
  std::string Timing() const {
    const char* names[] = {"typed", "Backspace", "clear", "paste", "ratio", "border item", "typed border"};
    std::string text;
    for (int k = 0; k < 7; ++k) {
      char part[96];
      snprintf(part, sizeof part, "%s%zu %s in %.1f s", k ? ", " : "", count_[k], names[k],
               double(time_ms_[k]) / 1000.0);
      text += part;
    }
    return text;
  }

  // Everything the window shows that the routines read or write.
  void CompareEverything() {
    for (int box = 0; box < 3; ++box) CompareBox(box);
    const int selection = driver::ComboSelection(program_.Unit("组合框1"));
    const int computed = model_.Control(unit::kAspectRatio).selection;
    REQUIRE_MESSAGE(selection == computed, what_ << ": 组合框1 has selection " << selection << ", in memory "
                                                 << computed);
    const std::string border = driver::Utf8(WideTextOf(program_.KeyTarget("边框组合")));
    REQUIRE_MESSAGE(border == Shown(model_.Control(unit::kBorder).text),
                    what_ << ": 边框组合 shows " << driver::Brief(border) << ", in memory "
                          << driver::Brief(Shown(model_.Control(unit::kBorder).text)));
    for (UnitId label : kExpectedResultLabels) CompareLabel(label);
    ++comparisons_;
  }

  size_t Comparisons() const { return comparisons_; }

 private:
  std::string Failed() { return what_ + ": " + program_.Program().Error(); }

  // Selects all of a box's text and replaces it by a paste of `paste`, or
  // deletes it with Backspace when there is none. Wine's edit control takes
  // seconds to take in the long paste's 100,000 digits, so these two wait
  // longer than a keystroke does.
  bool ReplaceSelection(const char* box, const std::wstring* paste) {
    constexpr DWORD kLongTextPatience = 120000;
    driver::Program& program = program_.Program();
    HWND target = program_.KeyTarget(box);
    if (!target || !program.SelectAll(target)) return false;
    if (paste && !driver::PutOnClipboard(*paste)) return false;
    if (!PostMessageW(target, paste ? WM_PASTE : WM_CHAR, paste ? 0 : WPARAM(L'\b'), paste ? 0 : 1)) return false;
    return program.Settle(kLongTextPatience);
  }

  // The box's text as the program holds it, checked against what the
  // typing should have left, becomes the in-memory box's text: one change,
  // which runs its routine there.
  void ComputeAfterEdit(int box) {
    const std::wstring shown = CompareBox(box);
    model_.Control(kBoxes[box].id).UserEdits(GbkOf(shown));
  }

  std::wstring CompareBox(int box) {
    const std::wstring shown = WideTextOf(program_.Unit(kBoxes[box].name));
    REQUIRE_MESSAGE(shown == texts_[box], what_ << ": " << kBoxes[box].name << " holds "
                                                << driver::Brief(driver::Utf8(shown)) << ", typed "
                                                << driver::Brief(driver::Utf8(texts_[box])));
    return shown;
  }

  // A list step changes no label: the in-memory lists take what the
  // program's now show, and the full comparison follows.
  void TakeLists(const Step& s) {
    if (s.kind == Kind::kChooseRatio) {
      const int selection = driver::ComboSelection(program_.Unit("组合框1"));
      REQUIRE_MESSAGE(selection == s.item, what_ << ": 组合框1 has selection " << selection);
      model_.ChooseRatio(selection);
    } else {
      const std::wstring border = WideTextOf(program_.KeyTarget("边框组合"));
      if (s.kind == Kind::kTypeBorder)
        REQUIRE_MESSAGE(border == s.text, what_ << ": 边框组合 shows " << driver::Brief(driver::Utf8(border)));
      model_.SetBorderText(GbkOf(border));
    }
  }

  void CompareLabel(UnitId label) {
    const char* name = ExpectedUnitName(label);
    const std::string shown = driver::Utf8(WideTextOf(program_.Unit(name)));
    const std::string computed = Shown(model_.Caption(label));
    REQUIRE_MESSAGE(shown == computed, what_ << ": " << name << " shows " << driver::Brief(shown)
                                             << ", a fresh computation gives " << driver::Brief(computed));
  }

  Calculator program_;
  Model model_;  // the program's routines over in-memory units
  std::wstring texts_[3];
  std::string what_;
  size_t comparisons_ = 0;
  ULONGLONG time_ms_[7] = {};
  size_t count_[7] = {};
};

double Seconds(ULONGLONG since) { return double(GetTickCount64() - since) / 1000.0; }

}  // namespace

TEST_CASE("10,000 keystrokes, a paste of 100,000 characters and list changes: results, heap and resources") {
  Marks marks;
  const std::vector<Step> steps = MakeSteps(marks);
  const ULONGLONG start = GetTickCount64();
  Soak soak;
  Calculator& calculator = soak.Program();
  auto run_to = [&](size_t& next, size_t end) {
    for (; next < end; ++next) soak.Run(next, steps[next]);
    REQUIRE(calculator.Program().SettlePainted(calculator.Window()));
    return Measure(calculator.Program());
  };
  size_t next = 0;
  const Resources opened = run_to(next, 0);
  const Resources warmed = run_to(next, marks.warmed_up);
  const Resources before_paste = run_to(next, marks.paste);
  const Resources after_paste = run_to(next, marks.after_paste);
  const Resources after = run_to(next, steps.size());
  MESSAGE(steps.size() << " steps in " << Seconds(start) << " s, each followed by a comparison of everything ("
                       << soak.Comparisons() << " in all)");
  MESSAGE(soak.Timing());
  MESSAGE("opened:             " << ResourcesText(opened));
  MESSAGE("after the warm-up:  " << ResourcesText(warmed));
  MESSAGE("before the paste:   " << ResourcesText(before_paste));
  MESSAGE("after the paste:    " << ResourcesText(after_paste));
  MESSAGE("after the soak:     " << ResourcesText(after));

  // The counts come back near where the warm-up left them: each kind of
  // step has run by then, so what a step makes once (a dropped list, the
  // clipboard's data) is in both.
  CHECK_MESSAGE(after.handles >= 0, "the system says nothing of the process's handles");
  CHECK_MESSAGE(after.handles <= warmed.handles + 2, "handles: " << warmed.handles << " after the warm-up, "
                                                                 << after.handles << " after the soak");
  if (after.gdi >= 0) {
    CHECK_MESSAGE(after.gdi <= warmed.gdi + 2,
                  "GDI objects: " << warmed.gdi << " after the warm-up, " << after.gdi << " after the soak");
  } else {
    // Wine does not count GDI objects (GetGuiResources); a GDI object lost
    // per paint would still show in the memory below.
    MESSAGE("GDI objects: not counted by this system");
  }
  CHECK_MESSAGE(after.user <= warmed.user + 2,
                "USER objects: " << warmed.user << " after the warm-up, " << after.user << " after the soak");
  // Memory over the 10,000 keystrokes, each half on its own, so the long
  // paste is left out: the edit control keeps the buffers it grew for
  // 100,000 characters (Wine's gives some of them back only thousands of
  // steps later), which is no loss. A text or a GDI object lost per
  // keystroke would be thousands of them: in a trial, a brush lost per label
  // paint and the diagonal's text lost per read grew the private memory by
  // 2.4 MiB over the first half.
  const double first_half = before_paste.private_mib - warmed.private_mib;
  const double second_half = after.private_mib - after_paste.private_mib;
  CHECK_MESSAGE(first_half <= 0.25, "private memory grew by " << first_half << " MiB before the paste");
  CHECK_MESSAGE(second_half <= 0.25, "private memory grew by " << second_half << " MiB after the paste");

  PostMessageW(calculator.Window(), WM_CLOSE, 0, 0);
  uint32_t exit_code = 0;
  REQUIRE_MESSAGE(calculator.Program().WaitForExit(exit_code), calculator.Program().Error());
  CHECK_MESSAGE(exit_code == kHeapReportBase,
                (exit_code >= kHeapReportBase && exit_code <= kHeapReportBase + kHeapReportMaxBlocks
                     ? "value-heap blocks still held after the runtime's end: " +
                           std::to_string(exit_code - kHeapReportBase)
                     : "the program ended with exit code " + std::to_string(exit_code) +
                           ", not with its heap report"));
}
