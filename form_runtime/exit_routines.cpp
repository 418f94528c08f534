#include "form_runtime/exit_routines.h"

#include <algorithm>
#include <vector>

namespace {
std::vector<ExitRoutine>& List() {
  static std::vector<ExitRoutine> list;
  return list;
}
}  // namespace

void RegisterExitRoutine(ExitRoutine routine) {
  auto& list = List();
  if (std::find(list.begin(), list.end(), routine) == list.end()) list.push_back(routine);
}

void RunExitRoutines() {
  // Taken out first: a routine that registers another does not extend this run.
  std::vector<ExitRoutine> run;
  run.swap(List());
  for (ExitRoutine r : run)
    if (r) r();
}

void ClearExitRoutines() { List().clear(); }

int ExitRoutineCount() { return int(List().size()); }
