#include "form_runtime/win32/gbk_text_win32.h"

#include <windows.h>

namespace {
constexpr UINT kGbk = 936;

std::string NarrowFromWide(std::wstring_view wide, UINT code_page, DWORD flags = 0) {
  if (wide.empty()) return {};
  int n = WideCharToMultiByte(code_page, flags, wide.data(), int(wide.size()), nullptr, 0, nullptr, nullptr);
  if (n <= 0) return {};
  std::string out(size_t(n), '\0');
  WideCharToMultiByte(code_page, flags, wide.data(), int(wide.size()), out.data(), n, nullptr, nullptr);
  return out;
}
}  // namespace

std::wstring WideFromGbk(std::string_view gbk) {
  if (gbk.empty()) return {};
  int n = MultiByteToWideChar(kGbk, 0, gbk.data(), int(gbk.size()), nullptr, 0);
  if (n <= 0) return {};
  std::wstring out(size_t(n), L'\0');
  MultiByteToWideChar(kGbk, 0, gbk.data(), int(gbk.size()), out.data(), n);
  return out;
}

std::string GbkFromWide(std::wstring_view wide) { return NarrowFromWide(wide, kGbk); }

std::string AnsiFromWide(std::wstring_view wide, unsigned code_page) {
  // Best fit would turn a full-width quote or the ideographic space into a
  // real '"' or ' ' on a Western page, and a command line would then split
  // where the text had none. Without it such a character becomes '?'. UTF-8
  // pages have no best fit and refuse the flag.
  if (std::string out = NarrowFromWide(wide, code_page, WC_NO_BEST_FIT_CHARS); !out.empty()) return out;
  return NarrowFromWide(wide, code_page);
}
