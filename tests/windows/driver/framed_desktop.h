// A desktop of the driver's own, on which Wine draws the windows' frames.
//
// Wine draws a top-level window's frame and caption bar itself only inside a
// virtual desktop; elsewhere it leaves them to the X window manager, and the
// tests run with none. A desktop is virtual when its name has a size under
// HKCU\Software\Wine\Explorer\Desktops: the first window call made on it
// starts Wine's desktop program, which shows the whole desktop as one X
// window of that size. (Windows has no such setting and would keep a desktop
// made this way out of sight: this is a Wine facility.)
//
// The calling thread moves onto the desktop, so that it finds the windows of
// a program started there (Program::Start's `desktop`) and reads the screen
// as that desktop shows it.
#pragma once
#include <windows.h>

#include <string>

namespace driver {

class FramedDesktop {
 public:
  FramedDesktop() = default;
  // Puts the thread back on its own desktop and waits until Wine's desktop
  // program has gone, so that its X window covers no later test's windows.
  // Programs started on the desktop must have ended first.
  ~FramedDesktop();
  FramedDesktop(const FramedDesktop&) = delete;
  FramedDesktop& operator=(const FramedDesktop&) = delete;

  // Makes the desktop `name` the size of the screen and moves the calling
  // thread onto it; the thread must have no window yet. False with Error()
  // set on failure.
  bool Open(const std::wstring& name);

  const std::wstring& Name() const { return name_; }
  const std::string& Error() const { return error_; }

 private:
  bool Fail(const std::string& what, DWORD code);

  HDESK desktop_ = nullptr;
  HDESK previous_ = nullptr;
  HANDLE shell_ = nullptr;  // Wine's desktop program, which draws this desktop
  std::wstring name_;
  std::string error_;
};

}  // namespace driver
