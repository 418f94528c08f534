// The two things a runtime error needs from the platform: showing the report
// and ending the process. The Windows build installs a host that shows a
// message box and exits; native tests install one that records the report.
#pragma once
#include <string>

class RuntimeHost {
 public:
  virtual ~RuntimeHost() = default;
  // Shows `gbk_text` with the caption "错误", the error icon and one OK
  // button, owned by no window, and waits until it is dismissed.
  virtual void ShowErrorReport(const std::string& gbk_text) = 0;
  // Ends the process with `code`; never returns.
  [[noreturn]] virtual void EndProcess(int code) = 0;
};

// The host in use. Until one is installed, a report goes to stderr and the
// process exits.
RuntimeHost& Host();
// Installs `host` (not owned); null restores the default. Returns the previous one.
RuntimeHost* SetRuntimeHost(RuntimeHost* host);
