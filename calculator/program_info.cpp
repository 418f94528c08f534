// The link data the runtime reads at start-up.
#include "runtime_interface/program_info.h"

#include "calculator/event_routines.h"
#include "calculator/main_window_ids.h"
#include "runtime_interface/constant_area.h"
#include "runtime_interface/support_library.h"
#include "window/main_window_form.h"

namespace {
const CodeMapEntry kCodeEntries[] = {
    {routine_offset::kOnMinThrowRatioChanged, OnMinThrowRatioChanged},
    {routine_offset::kOnMaxThrowRatioChanged, OnMaxThrowRatioChanged},
    {routine_offset::kOnDiagonalChanged, OnDiagonalChanged},
};
const CodeMap kCodeStart = {kCodeEntries, 3};

const LibraryDescriptor* const kSupportLibraries[] = {&kSupportLibrary};
}  // namespace

extern const ProgramInfo kProgramInfo = {
    3,           // program kind
    0,           // reserved
    0x00010108,  // the highest identifier number of the FormData: 修改对角线尺寸请重新输入2
    &kCodeStart,
    &kConstantArea,
    sizeof(ConstantArea),
    kFormDataBlock,
    kFormDataBlockSize,
    1,
    kSupportLibraries,
    0,
    nullptr,
    nullptr,
};
