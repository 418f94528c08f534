// The runtime-error report that ends a run, for the tests of the runtime's
// failures.
#pragma once
#include <doctest/doctest.h>

#include <string>

#include "tests/support/gbk.h"
#include "tests/support/memory_platform.h"

// Runs `run`, which must end the program as a runtime error does: exit code
// -1 after exactly one report. Gives that report as UTF-8.
template <class F>
std::string ErrorReportOf(RuntimeSandbox& sandbox, F&& run) {
  try {
    run();
  } catch (const ProcessEnded& e) {
    CHECK(e.code == -1);
    REQUIRE(sandbox.host.reports.size() == 1);
    return Utf8FromGbk(sandbox.host.reports[0]);
  }
  FAIL("the run ended without a runtime error");
  return {};
}
