/*
 * Converts GBK text in one pass that alternates between a run of ASCII and one double-byte pair; a
 * pair for which MapFullWidthChar returns 0 is copied unchanged.
 */
#include "form_runtime/library_commands/convert_full_width_text.h"

uint8_t MapFullWidthChar(uint8_t lead, uint8_t trail) {
  if (lead == 0xA3) return trail >= 0xA1 && trail <= 0xFE ? uint8_t(trail - 0x80) : 0;
  if (lead != 0xA1) return 0;
  switch (trail) {
    case 0xA1: return ' ';  // the ideographic space
    case 0xAB: return '~';  // ～
    case 0xEE:              // ☆
    case 0xEF: return '*';  // ★
    default: return 0;
  }
}

void ConvertFullWidthText(const char* text, ByteBuffer& out, bool drop_spaces) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
  for (;;) {
    // A run of ASCII goes over in one copy.
    const unsigned char* run = p;
    while (*p && *p < 0x80 && !(drop_spaces && *p == ' ')) ++p;
    // The run is empty when two pairs stand side by side; the append then adds nothing.
    out.Append(reinterpret_cast<const char*>(run), size_t(p - run));
    unsigned char lead = *p;
    if (lead == 0) break;
    if (lead < 0x80) {  // a space being dropped
      ++p;
      continue;
    }
    unsigned char trail = p[1];
    // Without this stop, the step of two would jump over the terminator and read past the text.
    if (trail == 0) break;
    uint8_t mapped = MapFullWidthChar(lead, trail);
    if (mapped == 0) {
      out.Push(char(lead));
      out.Push(char(trail));
    } else if (!(drop_spaces && mapped == ' ')) {
      out.Push(char(mapped));
    }
    p += 2;
  }
  out.Push('\0');
}
