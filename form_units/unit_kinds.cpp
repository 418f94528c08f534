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
template <class K>
std::unique_ptr<Unit> Make(WindowObject& w, size_t entry) {
  return std::make_unique<K>(w, entry);
}

struct KindRow {
  UnitKind kind;
  std::unique_ptr<Unit> (*make)(WindowObject&, size_t);
};

const KindRow kKinds[] = {
    {UnitKind::Window, Make<WindowUnit>},        // the window's own record
    {UnitKind::EditBox, Make<EditBox>},          // edit control
    {UnitKind::PicBox, Make<PicBox>},            // decoded picture over a background
    {UnitKind::ShapeBox, Make<ShapeBox>},        // outline, container
    {UnitKind::GroupBox, Make<GroupBox>},        // group-box frame, container
    {UnitKind::Label, Make<Label>},              // one-line caption
    {UnitKind::ComboBox, Make<ComboBox>},        // drop-down list with a text field
    {UnitKind::HyperLinker, Make<HyperLinker>},  // link that opens an address
};
}  // namespace

std::unique_ptr<Unit> MakeUnitOfKind(WindowObject& window, size_t entry) {
  const UnitRecord& r = window.Definition().units[entry];
  if (!IsKnownKindWord(r.kind)) return nullptr;
  for (const KindRow& row : kKinds)
    if (row.kind == r.Kind()) return row.make(window, entry);
  return nullptr;
}
