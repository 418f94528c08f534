// What the runtime needs of the platform to make, show and run windows. The
// program installs the Win32 platform; native tests install in-memory controls.
#pragma once
#include <memory>

class Unit;
class WindowObject;

class WindowPlatform {
 public:
  virtual ~WindowPlatform() = default;

  // The live unit for record `entry` of the window's table, by the record's
  // kind; null for a kind the platform cannot make.
  virtual std::unique_ptr<Unit> MakeUnit(WindowObject& window, size_t entry) = 0;
  // Creates the window (hidden) and every unit's control, places, parents,
  // stacks and shows the units; false when any creation fails.
  virtual bool CreateWindowControls(WindowObject& window) = 0;
  // Shows the window in the normal state and gives the focus.
  virtual void ShowWindow(WindowObject& window) = 0;
  // Runs the message loop (with its idle work and keyboard pre-translation)
  // until the quit message arrives.
  virtual void RunMessageLoop() = 0;
  virtual void PostQuitMessage(int exit_code) = 0;
  // Makes the folder of the executable the process's current directory.
  virtual void MakeProgramFolderCurrent() = 0;
  // Releases what the platform still holds at the end (icons, cursors, brushes).
  virtual void ReleaseResources() {}
};

WindowPlatform& Platform();
// Installs `platform` (not owned). Returns the previous one.
WindowPlatform* SetWindowPlatform(WindowPlatform* platform);
