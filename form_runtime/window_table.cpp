/*
 * Keeps the window definitions in one vector and finds windows and units by linear search.
 * FillWindowTable moves the definitions in and prepares their routine slots. The lookups return
 * pointers into that storage, so refilling or releasing the table invalidates them.
 */
#include "form_runtime/window_table.h"

#include <cstdint>

#include "form_runtime/window_object.h"

namespace {
std::vector<WindowEntry> table;
}

std::vector<WindowEntry>& WindowTableEntries() { return table; }

void FillWindowTable(FormData&& data) {
  table.clear();
  for (WindowDefinition& def : data.windows) {
    WindowEntry e;
    e.definition = std::move(def);
    // One null slot per binding keeps routines[u][b] parallel to units[u].events[b]: a unit with 3
    // bindings gets 3 nulls.
    for (const UnitRecord& u : e.definition.units) e.routines.emplace_back(u.events.size(), nullptr);
    table.push_back(std::move(e));
  }
}

void ReleaseWindowTable() { table.clear(); }

WindowEntry* FindWindowEntry(uint32_t window_id) {
  for (WindowEntry& e : table)
    if (e.definition.window_id == window_id) return &e;
  return nullptr;
}

size_t UnitIndexOf(const WindowEntry& entry, uint32_t unit_id) {
  const auto& units = entry.definition.units;
  if (unit_id == 0) return units.empty() ? SIZE_MAX : 0;
  for (size_t i = 0; i < units.size(); ++i)
    if (units[i].unit_id == unit_id) return i;
  return SIZE_MAX;
}

const UnitRecord* FindUnitRecord(const WindowEntry& entry, uint32_t unit_id) {
  size_t i = UnitIndexOf(entry, unit_id);
  return i == SIZE_MAX ? nullptr : &entry.definition.units[i];
}

bool AnyWindowOpen() {
  for (const WindowEntry& e : table)
    if (e.window && e.window->PlatformWindowExists()) return true;
  return false;
}
