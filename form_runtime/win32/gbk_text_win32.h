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
// The process's ANSI code page, for the few calls that only take it (WinExec).
std::string AnsiFromWide(std::wstring_view wide);
