// Where Wine and Windows differ, a check keeps the Windows value: on Windows
// it is an ordinary check; under Wine a mismatch is reported as a warning
// that says what Wine does instead.
#pragma once
#include <windows.h>

#include <doctest/doctest.h>

inline bool RunningUnderWine() {
  HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  return ntdll && GetProcAddress(ntdll, "wine_get_version");
}

#define CHECK_WINDOWS_VALUE(expression, what_wine_does)   \
  do {                                                    \
    if (RunningUnderWine()) {                             \
      WARN_MESSAGE(expression, "Wine: " what_wine_does); \
    } else {                                              \
      CHECK(expression);                                  \
    }                                                     \
  } while (false)
