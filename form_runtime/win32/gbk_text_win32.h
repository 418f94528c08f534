// The runtime's texts are GBK bytes; the Win32 side talks to controls with
// the W functions. These two convert with code page 936 itself, never the
// process's ANSI page, so Chinese texts show whatever the Windows locale is.
//   WideFromGbk("\xb4\xed\xce\xf3") == L"\u9519\u8bef"  (错误)
#pragma once
#include <string>
#include <string_view>

std::wstring WideFromGbk(std::string_view gbk);
// Characters GBK cannot hold become '?'.
std::string GbkFromWide(std::wstring_view wide);
// The process's ANSI code page (or `code_page`), for the few calls that only
// take it (WinExec). Characters the page cannot hold exactly become '?':
//   AnsiFromWide(L"a\uFF02b\u3000c", 1252) == "a?b?c", never "a\"b c".
inline constexpr unsigned kAnsiCodePage = 0;  // CP_ACP
std::string AnsiFromWide(std::wstring_view wide, unsigned code_page = kAnsiCodePage);
