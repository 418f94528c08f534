// MainWindow's FormData block, encoded from main_window.json at build time.
#pragma once
#include <cstdint>

extern const uint32_t kFormDataBlockSize;
extern const uint8_t kFormDataBlock[];
