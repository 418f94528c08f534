/*
 * Converts between UTF-8 and GBK through iconv, and throws on bytes that iconv can't convert.
 */
#include <iconv.h>

#include <stdexcept>

#include "tests/support/gbk.h"

namespace {
std::string Convert(std::string_view in, const char* to, const char* from) {
  iconv_t cd = iconv_open(to, from);
  if (cd == iconv_t(-1)) throw std::runtime_error("iconv_open failed");
  // Room for either direction: a two-byte GBK character gets 8 bytes here and needs at most 3 in
  // UTF-8.
  std::string out(in.size() * 4 + 4, '\0');
  char* src = const_cast<char*>(in.data());
  size_t src_left = in.size();
  char* dst = out.data();
  size_t dst_left = out.size();
  size_t rc = iconv(cd, &src, &src_left, &dst, &dst_left);
  iconv_close(cd);
  if (rc == size_t(-1)) throw std::runtime_error("text does not convert");
  // dst_left counts the bytes iconv left unused.
  out.resize(out.size() - dst_left);
  return out;
}
}  // namespace

std::string Gbk(std::string_view utf8) { return Convert(utf8, "GBK", "UTF-8"); }
std::string Utf8FromGbk(std::string_view gbk) { return Convert(gbk, "UTF-8", "GBK"); }
