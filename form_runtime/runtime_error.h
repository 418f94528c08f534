// Runtime errors: the one road every failure of the runtime takes.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// The report text, lines separated by CR LF: the heading, the error number
// (when not 0), the message (when not empty), then the detail: the two
// identifiers as "%d, %d" and, for a window identifier, the window's and the
// unit's tags in double quotes or the "not found" lines.
//
// Example, message "载入启动窗口失败" for 0x52010001, 0 with no such window:
//   "运行时出错!\r\n\r\n错误信息：载入启动窗口失败\r\n\r\n1375797249, 0\r\n未找到所指定的窗口\r\n"
// (all in GBK).
std::string RuntimeErrorReport(std::string_view message, int32_t number, uint32_t window_id,
                               uint32_t unit_id);

// Raises the event-suppression count, shows the report, empties the exit
// routine list unrun, runs the end step with -1 and ends the process with -1.
[[noreturn]] void RaiseRuntimeError(std::string_view message, int32_t number, uint32_t window_id,
                                    uint32_t unit_id);
