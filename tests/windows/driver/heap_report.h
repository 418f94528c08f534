// The exit code of tavelin_heap_report, the program built with a process
// start that reports the value heap once the runtime has ended: the base
// below plus the number of value-heap blocks still held (at most 0xFFFF).
// The base keeps the report apart from every code the program itself ends
// with (0, and -1 after a runtime error), so a report of 0 blocks can only
// come from the check having run.
#pragma once
#include <cstdint>

inline constexpr uint32_t kHeapReportBase = 0x48500000;
inline constexpr uint32_t kHeapReportMaxBlocks = 0xFFFF;
