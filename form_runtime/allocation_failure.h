// The runtime's answer to a value-heap request that cannot be satisfied.
#pragma once
#include <cstddef>

// Raises the runtime error "分配 %d 字节内存失败!" with the size asked for,
// as a 32-bit count the way the runtime prints it: a request of 6 bytes
// reads "分配 6 字节内存失败!". InitRuntime makes it the heap's handler.
[[noreturn]] void ReportAllocationFailure(size_t bytes);
