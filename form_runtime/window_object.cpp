#include "form_runtime/window_object.h"

#include "form_runtime/window_platform.h"

WindowObject::WindowObject(const WindowDefinition& definition) : definition_(definition) {}

// Controls go before the units that own them: a control may call back into its unit.
WindowObject::~WindowObject() {
  for (auto& u : units_)
    if (u) u->ControlDestroyed();
}

bool WindowObject::MakeUnits() {
  units_.clear();
  for (size_t i = 0; i < definition_.units.size(); ++i) {
    std::unique_ptr<Unit> unit = Platform().MakeUnit(*this, i);
    if (!unit || !unit->ReadSettings(definition_.units[i].settings)) return false;
    units_.push_back(std::move(unit));
  }
  return true;
}

Unit* WindowObject::FindUnit(uint32_t unit_id) const {
  if (unit_id == 0) return units_.empty() ? nullptr : units_[0].get();
  for (const auto& u : units_)
    if (u->Id() == unit_id) return u.get();
  return nullptr;
}
