// The window table: every window definition read from the FormData, each with
// its live window once that is created.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "form_runtime/form_data.h"
#include "runtime_interface/program_info.h"

class WindowObject;

struct WindowEntry {
  WindowDefinition definition;
  // routines[u][b]: the routine that binding b of unit record u resolved to
  // (null for none), in the records' stored order.
  std::vector<std::vector<ProgramRoutine>> routines;
  // The live window while it is loaded; cleared in the window's final clean-up.
  std::unique_ptr<WindowObject> window;
};

// Replaces the table's contents with the definitions of `data`.
void FillWindowTable(FormData&& data);
// Releases every definition (and any window still in the table).
void ReleaseWindowTable();

WindowEntry* FindWindowEntry(uint32_t window_id);
// The record of `unit_id` in the entry's definition; unit_id 0 is the window's own record.
const UnitRecord* FindUnitRecord(const WindowEntry& entry, uint32_t unit_id);
size_t UnitIndexOf(const WindowEntry& entry, uint32_t unit_id);  // SIZE_MAX when absent

// A window counts as open while its entry refers to a live window whose
// platform window still exists.
bool AnyWindowOpen();

std::vector<WindowEntry>& WindowTableEntries();
