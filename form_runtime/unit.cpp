/*
 * Finds a unit's record by its index in the window's definition on each call, so a unit stores no
 * record pointer.
 */
#include "form_runtime/unit.h"

#include "form_runtime/window_object.h"

Unit::Unit(WindowObject& window, size_t entry) : window_(window), entry_(entry) {}
Unit::~Unit() = default;

const UnitRecord& Unit::Record() const { return window_.Definition().units[entry_]; }
uint32_t Unit::WindowId() const { return window_.Id(); }
