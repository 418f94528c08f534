// ConvertFullWidthText and MapFullWidthChar: the GBK full-width forms of
// digits, point, signs and letters, and the ideographic space, as ASCII, so
// that a number typed with a Chinese input method reads like one typed
// without.
#pragma once
#include <cstdint>

#include "form_runtime/library_commands/byte_buffer.h"

// The ASCII byte for one GBK double-byte character, or 0 when it has none:
//   A3 A1..A3 FE  the full-width forms: trail − 0x80 (A3 B0 "０" is '0',
//                 A3 AE "．" is '.', A3 A4 "￥" is '$')
//   A1 A1         the ideographic space: ' '
//   A1 AB         "～": '~'
//   A1 EE, A1 EF  "☆", "★": '*'
// Everything else, "。" (A1 A3) and every Chinese character among it, has none.
uint8_t MapFullWidthChar(uint8_t lead, uint8_t trail);

// Appends to `out` the NUL-terminated `text` with every mapped pair written
// as its ASCII byte, then a NUL. A byte of 0x80 or above takes the next byte
// as its trail, whatever it is; a lead byte right before the NUL is dropped.
// With `drop_spaces` the spaces (0x20, and pairs that map to it) are left out.
//
// Example: "\xa3\xb1\xa3\xae\xa3\xb5mm" (１．５mm) gives "1.5mm"; "12\xd4"
// (12 and a lone lead byte) gives "12".
void ConvertFullWidthText(const char* text, ByteBuffer& out, bool drop_spaces);
