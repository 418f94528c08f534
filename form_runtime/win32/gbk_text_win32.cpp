#include "form_runtime/win32/gbk_text_win32.h"

#include <windows.h>

namespace {
constexpr UINT kGbk = 936;

std::string NarrowFromWide(std::wstring_view wide, UINT code_page) {
  if (wide.empty()) return {};
  int n = WideCharToMultiByte(code_page, 0, wide.data(), int(wide.size()), nullptr, 0, nullptr, nullptr);
  if (n <= 0) return {};
  std::string out(size_t(n), '\0');
  WideCharToMultiByte(code_page, 0, wide.data(), int(wide.size()), out.data(), n, nullptr, nullptr);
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
std::string AnsiFromWide(std::wstring_view wide) { return NarrowFromWide(wide, CP_ACP); }
