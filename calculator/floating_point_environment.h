// The floating-point environment every event routine runs in.
#pragma once

// Round to nearest (ties to even), every exception masked (infinities and
// not-a-number results flow on), and x87 intermediate results rounded to a
// 64-bit significand: the x87 control word 0x037F, and the SSE control and
// status register 0x1F80.
void ResetFloatingPointEnvironment();
unsigned short X87ControlWord();
