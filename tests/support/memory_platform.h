// In-memory stand-ins for the platform: controls that hold their state in
// plain fields, a window platform that makes them, and a runtime host that
// records the error report and ends the "process" by throwing.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "form_runtime/control.h"
#include "form_runtime/runtime_host.h"
#include "form_runtime/window_platform.h"
#include "runtime_interface/program_info.h"

class Unit;

class MemoryControl final : public Control {
 public:
  explicit MemoryControl(Unit& unit) : unit_(unit) {}

  std::string Text() override {
    ++text_reads;
    return text;
  }
  void SetText(std::string_view gbk) override;
  int32_t CurrentSelection() override { return selection; }
  void Invalidate() override { ++invalidations; }
  UnitRect Bounds() override { return bounds; }
  bool Visible() override { return visible; }
  bool Enabled() override { return enabled; }
  void Move(const UnitRect& r) override { bounds = r; }
  void Show(bool v) override { visible = v; }
  void Enable(bool e) override { enabled = e; }

  // A change the user makes (typing, deleting, pasting): the text changes and
  // the control reports it once, as an edit control does.
  void UserEdits(std::string_view new_text);
  // The user picks list item `index` of a combo box: the field shows it.
  void UserChooses(int32_t index);

  std::string text;
  std::vector<std::string> items;
  int32_t selection = -1;
  UnitRect bounds;
  bool visible = false;
  bool enabled = true;
  int invalidations = 0;
  int text_reads = 0;
  int set_text_calls = 0;

 private:
  Unit& unit_;
};

class MemoryPlatform final : public WindowPlatform {
 public:
  std::unique_ptr<Unit> MakeUnit(WindowObject& window, size_t entry) override;
  bool CreateWindowControls(WindowObject& window) override;
  void ShowWindow(WindowObject& window) override;
  // Runs `loop_body` (what the user does while the window is open), then
  // returns once a quit message has been posted.
  void RunMessageLoop() override;
  void PostQuitMessage(int code) override { quit_codes.push_back(code); }
  void MakeProgramFolderCurrent() override { ++folder_changes; }

  // Closes the window as its close box would: destruction and clean-up.
  void CloseWindow(WindowObject& window);

  std::function<void()> loop_body;
  bool fail_creation = false;
  std::vector<int> quit_codes;
  int shows = 0;
  int loops_run = 0;
  int folder_changes = 0;
};

struct ProcessEnded {
  int code;
};

class RecordingHost final : public RuntimeHost {
 public:
  void ShowErrorReport(const std::string& gbk_text) override { reports.push_back(gbk_text); }
  [[noreturn]] void EndProcess(int code) override { throw ProcessEnded{code}; }
  std::vector<std::string> reports;
};

// A loaded window's object, and one of its units; a window that is not
// loaded or a unit it lacks throws.
WindowObject& LoadedWindowObject(uint32_t window_id);
Unit& LoadedUnit(uint32_t window_id, uint32_t unit_id);
// The memory control of a unit of a loaded window.
MemoryControl& ControlOf(uint32_t window_id, uint32_t unit_id);

// Installs a platform and a host for one test with every piece of the
// runtime's process state reset; on leaving resets it again, tells the
// support library that the runtime has ended, and puts back what it found.
class InstalledPlatform {
 public:
  InstalledPlatform(WindowPlatform& platform, RuntimeHost& host);
  ~InstalledPlatform();
  InstalledPlatform(const InstalledPlatform&) = delete;
  InstalledPlatform& operator=(const InstalledPlatform&) = delete;

 private:
  WindowPlatform* previous_platform_;
  RuntimeHost* previous_host_;
};

// A memory platform and a recording host installed for one test, which must
// leave the value heap as it found it.
class RuntimeSandbox {
 public:
  RuntimeSandbox();
  ~RuntimeSandbox();
  MemoryPlatform platform;
  RecordingHost host;

 private:
  size_t heap_at_start_;
  std::optional<InstalledPlatform> installed_;
};

// A ProgramInfo like the program's, over another FormData block and code map.
ProgramInfo TestProgramInfo(const std::vector<uint8_t>& form_data, const CodeMap* code);
