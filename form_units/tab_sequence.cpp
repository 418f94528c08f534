/*
 * Works out the Tab order afresh on each call from the controls' current state, so hiding or
 * disabling a unit needs no update here. TabCandidates filters and sorts the entries; the other
 * two functions pick from its result.
 */
#include "form_units/tab_sequence.h"

#include <algorithm>

#include "form_runtime/window_object.h"

namespace {
bool KindTakesFocus(UnitKind kind) { return kind == UnitKind::EditBox || kind == UnitKind::ComboBox; }

bool IsCandidate(const Unit& unit) {
  Control* c = unit.GetControl();
  return c && c->Visible() && c->Enabled() && KindTakesFocus(unit.Kind()) &&
         (unit.Record().flags & kUnitTabStop) != 0;
}
}  // namespace

std::vector<size_t> TabCandidates(const WindowObject& window) {
  std::vector<size_t> entries;
  for (size_t i = 1; i < window.UnitCount(); ++i)
    if (IsCandidate(window.UnitAt(i))) entries.push_back(i);
  std::stable_sort(entries.begin(), entries.end(), [&](size_t a, size_t b) {
    int32_t ta = window.UnitAt(a).Record().tab_order, tb = window.UnitAt(b).Record().tab_order;
    if (ta != tb) return ta < tb;
    return a > b;
  });
  return entries;
}

std::optional<size_t> FirstTabCandidate(const WindowObject& window) {
  std::vector<size_t> c = TabCandidates(window);
  if (c.empty()) return std::nullopt;
  return c.front();
}

std::optional<size_t> NextInTabSequence(const WindowObject& window, size_t from, bool forward) {
  if (from == 0) return std::nullopt;
  std::vector<size_t> c = TabCandidates(window);
  if (c.empty()) return std::nullopt;
  size_t n = c.size();
  auto at = std::find(c.begin(), c.end(), from);
  if (at != c.end()) {
    size_t i = size_t(at - c.begin());
    // Adding n - 1 steps back without going below zero in unsigned arithmetic: with n = 5 and i =
    // 0 it gives 4, the last.
    return forward ? c[(i + 1) % n] : c[(i + n - 1) % n];
  }
  // Not a candidate: the place it would take among them decides.
  auto below = std::find_if(c.begin(), c.end(), [&](size_t e) { return e <= from; });
  // In the sequence 25, 16, 14, 7, 5, from 20 gives i = 1: forward 16, backward 25. From 3 nothing
  // matches, so i = 0: forward 25, backward 5.
  size_t i = below == c.end() ? 0 : size_t(below - c.begin());
  return forward ? c[i] : c[(i + n - 1) % n];
}
