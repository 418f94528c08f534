// The runtime host of the Windows build: the runtime-error report is a
// message box owned by no window, and the process then ends with the code.
#pragma once
#include "form_runtime/runtime_host.h"

class Win32RuntimeHost final : public RuntimeHost {
 public:
  void ShowErrorReport(const std::string& gbk_text) override;
  [[noreturn]] void EndProcess(int code) override;
};
