/*
 * Converts between UTF-8 and code page 936 by way of UTF-16, asking for the length before each
 * conversion.
 */
#include <windows.h>

#include "tests/support/gbk.h"

namespace {
std::string Convert(std::string_view in, UINT from, UINT to) {
  // MultiByteToWideChar fails on a length of 0.
  if (in.empty()) return {};
  // With an explicit length no terminator is counted, so the strings hold the text alone.
  int wide_len = MultiByteToWideChar(from, 0, in.data(), int(in.size()), nullptr, 0);
  std::wstring wide(size_t(wide_len), L'\0');
  MultiByteToWideChar(from, 0, in.data(), int(in.size()), wide.data(), wide_len);
  int out_len = WideCharToMultiByte(to, 0, wide.data(), wide_len, nullptr, 0, nullptr, nullptr);
  std::string out(size_t(out_len), '\0');
  WideCharToMultiByte(to, 0, wide.data(), wide_len, out.data(), out_len, nullptr, nullptr);
  return out;
}
}  // namespace

std::string Gbk(std::string_view utf8) { return Convert(utf8, CP_UTF8, 936); }
std::string Utf8FromGbk(std::string_view gbk) { return Convert(gbk, 936, CP_UTF8); }
