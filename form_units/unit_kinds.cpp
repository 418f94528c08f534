#include "form_units/unit_kinds.h"

#include "form_runtime/window_object.h"
#include "form_units/combo_box.h"
#include "form_units/edit_box.h"
#include "form_units/group_box.h"
#include "form_units/hyper_linker.h"
#include "form_units/label.h"
#include "form_units/pic_box.h"
#include "form_units/shape_box.h"
#include "form_units/window_unit.h"

namespace {
// Every kind's class is named after its kind but the window's: the window
// as one of its own units is a WindowUnit.
using Window = WindowUnit;
}  // namespace

std::unique_ptr<Unit> MakeUnitOfKind(WindowObject& window, size_t entry) {
  const UnitRecord& r = window.Definition().units[entry];
  if (!IsKnownKindWord(r.kind)) return nullptr;
  switch (r.Kind()) {
#define FORM_UNIT_MAKER(kind, number) \
  case UnitKind::kind: return std::make_unique<kind>(window, entry);
    FORM_UNIT_KINDS(FORM_UNIT_MAKER)
#undef FORM_UNIT_MAKER
  }
  return nullptr;
}
