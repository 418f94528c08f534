/*
 * Keeps the pointer to the host in use. It starts at the stderr host and returns to it on null, so
 * Host() has an object to give.
 */
#include "form_runtime/runtime_host.h"

#include <cstdio>
#include <cstdlib>

namespace {
class StderrHost final : public RuntimeHost {
 public:
  void ShowErrorReport(const std::string& gbk_text) override {
    std::fwrite(gbk_text.data(), 1, gbk_text.size(), stderr);
  }
  // _Exit runs no static destructors or atexit functions.
  [[noreturn]] void EndProcess(int code) override { std::_Exit(code); }
};

StderrHost default_host;
RuntimeHost* current = &default_host;
}  // namespace

RuntimeHost& Host() { return *current; }

RuntimeHost* SetRuntimeHost(RuntimeHost* host) {
  RuntimeHost* previous = current;
  current = host ? host : &default_host;
  return previous;
}
