/*
 * Turns a failure into a report and ends the process. The text is put together from the number,
 * the message and the tags found in the window table, then shown through the host. Control does
 * not come back, so callers may rely on whatever they checked before raising.
 */
#include "form_runtime/runtime_error.h"

#include <cstdlib>
#include <string>

#include "form_runtime/exit_routines.h"
#include "form_runtime/runtime_end.h"
#include "form_runtime/runtime_host.h"
#include "form_runtime/runtime_state.h"
#include "form_runtime/runtime_texts.h"
#include "form_runtime/window_table.h"

namespace {
constexpr char kLineBreak[] = "\r\n";

void AppendQuotedTag(std::string& out, const std::string& tag) {
  out += kLineBreak;
  out += '"';
  out += tag;
  out += '"';
}

std::string Detail(uint32_t window_id, uint32_t unit_id) {
  std::string d = kLineBreak;
  // Printed as signed numbers, so an identifier with its top bit set shows as negative.
  d += std::to_string(int32_t(window_id));
  d += ", ";
  d += std::to_string(int32_t(unit_id));
  // The low four bits of the top byte give the identifier's sort: 0x52010001 has 0x52 there, whose
  // low half is 2, a window.
  bool names_window = window_id != 0 && ((window_id >> 24) & 0xF) == 0x2;
  if (names_window) {
    const WindowEntry* entry = FindWindowEntry(window_id);
    if (!entry) {
      d += kLineBreak;
      d += runtime_text::kWindowNotFound;
    } else {
      // Unit 0 of a definition is the window itself, so its tag names the window.
      AppendQuotedTag(d, entry->definition.units.at(0).tag);
      const UnitRecord* unit = FindUnitRecord(*entry, unit_id);
      if (unit) {
        AppendQuotedTag(d, unit->tag);
      } else {
        d += kLineBreak;
        d += runtime_text::kUnitNotFound;
      }
    }
  }
  d += kLineBreak;
  return d;
}
}  // namespace

std::string RuntimeErrorReport(std::string_view message, int32_t number, uint32_t window_id,
                               uint32_t unit_id) {
  std::string text = runtime_text::kReportHeading;
  text += kLineBreak;
  if (number != 0) {
    text += kLineBreak;
    text += runtime_text::kErrorCode;
    text += std::to_string(number);
    text += kLineBreak;
  }
  if (!message.empty()) {
    text += kLineBreak;
    text += runtime_text::kErrorMessage;
    text += message;
    text += kLineBreak;
  }
  text += Detail(window_id, unit_id);
  return text;
}

void RaiseRuntimeError(std::string_view message, int32_t number, uint32_t window_id, uint32_t unit_id) {
  // Events stop before the report is shown, because a message box runs a loop of its own that
  // could otherwise start handlers.
  RaiseEventSuppression();
  // Built before the end step, which releases the window table that the tags are read from.
  std::string report = RuntimeErrorReport(message, number, window_id, unit_id);
  Host().ShowErrorReport(report);
  // Must come before the end step, which would otherwise run the routines.
  ClearExitRoutines();
  RunRuntimeEndStep();
  Host().EndProcess(-1);
  std::abort();  // a host's EndProcess never comes back
}
