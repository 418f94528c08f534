// The value heap: where property reads and text-producing commands allocate
// the values they hand to the caller, and where FreeValue returns them.
//
// Every block is counted, so a test or a benchmark can check that a run left
// the heap as it found it. A request the heap cannot satisfy does not return:
// it goes to the failure handler, which the runtime sets at its start to its
// runtime error ("分配 %d 字节内存失败!"). The heap knows nothing else of the
// runtime, so the library commands can allocate from it on their own; with
// no handler set a failed request ends the process at once.
#pragma once
#include <cstddef>
#include <string_view>

// A block of `bytes` bytes; never null.
void* ValueHeapAlloc(size_t bytes);
// A fresh NUL-terminated copy of `text` (length + 1 bytes).
char* ValueHeapCopyText(std::string_view text);
// Resizes a block of this heap (null: a new block), keeping its bytes.
void* ValueHeapResize(void* block, size_t bytes);
// Returns a block to the heap. Null is ignored. (FreeValue, which also
// ignores the constant area, is the routines' way in.)
void ValueHeapRelease(void* block);

// Blocks handed out and not yet released.
size_t ValueHeapLiveBlocks();

// Called with the size of a request the heap cannot satisfy; it must not
// return (the heap ends the process if it does).
using ValueHeapFailureHandler = void (*)(size_t bytes);
void SetValueHeapFailureHandler(ValueHeapFailureHandler handler);

// Test hook: makes the next allocations fail once the heap has handed out
// `blocks` more blocks; SIZE_MAX turns it off.
void ValueHeapFailAfter(size_t blocks);
