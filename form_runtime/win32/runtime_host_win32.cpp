#include "form_runtime/win32/runtime_host_win32.h"

#include <windows.h>

#include "form_runtime/runtime_texts.h"
#include "form_runtime/win32/gbk_text_win32.h"

void Win32RuntimeHost::ShowErrorReport(const std::string& gbk_text) {
  std::wstring text = WideFromGbk(gbk_text);
  std::wstring caption = WideFromGbk(runtime_text::kReportCaption);
  MessageBoxW(nullptr, text.c_str(), caption.c_str(), MB_ICONERROR | MB_OK);
}

// The end step has already run; nothing of the runtime is left to tear down,
// so the process goes at once with the full 32-bit code (-1 is 0xFFFFFFFF).
void Win32RuntimeHost::EndProcess(int code) { ExitProcess(UINT(code)); }
