#include "calculator/floating_point_environment.h"

namespace {
// Precision control 11 (64 bits), rounding 00 (nearest), all six exceptions masked.
constexpr unsigned short kX87Extended = 0x037F;
// Rounding 00, all six exceptions masked, flags clear.
constexpr unsigned int kSseDefault = 0x1F80;
}  // namespace

void ResetFloatingPointEnvironment() {
  unsigned short cw = kX87Extended;
  unsigned int csr = kSseDefault;
  __asm__ volatile("fnclex\n\tfldcw %0" : : "m"(cw));
  __asm__ volatile("ldmxcsr %0" : : "m"(csr));
}

unsigned short X87ControlWord() {
  unsigned short cw = 0;
  __asm__ volatile("fnstcw %0" : "=m"(cw));
  return cw;
}
