// The Tab sequence of a loaded window: which units the Tab key reaches, in
// which order, and where the focus goes from a given unit.
//
// Candidates are the units whose control exists, is visible and enabled,
// whose kind can take the focus (EditBox, ComboBox) and whose record has the
// tab-stop flag. They are ordered by tab order ascending, then by entry
// number descending. In MainWindow every tab order is 0, so the sequence is
// the reverse of the unit table: entries 25, 16, 14, 7, 5
// (对角线尺寸, 最小投射比, 最大投射比, 组合框1, 边框组合).
#pragma once
#include <cstddef>
#include <optional>
#include <vector>

class WindowObject;

// The candidates' entry numbers in sequence order.
std::vector<size_t> TabCandidates(const WindowObject& window);

// The first candidate, which takes the focus when the window has nothing to
// give back; none when the window has no candidate.
std::optional<size_t> FirstTabCandidate(const WindowObject& window);

// Where Tab (forward) or Shift+Tab moves the focus from the unit of entry
// `from`. From a candidate: the next one, wrapping round. From a unit that is
// not a candidate: forward, the first candidate whose entry number is not
// above `from` (else the first); backward, the candidate before that one.
// Entry 0 (the window itself) moves nothing: none.
//   MainWindow, from 25 forward -> 16; from 25 backward -> 5; from 20 forward -> 16.
std::optional<size_t> NextInTabSequence(const WindowObject& window, size_t from, bool forward);
