// Tests write their expected texts in UTF-8; this turns them into the GBK
// bytes the runtime works in (iconv natively, code page 936 on Windows).
#pragma once
#include <string>
#include <string_view>

std::string Gbk(std::string_view utf8);
std::string Utf8FromGbk(std::string_view gbk);
