// From a record's kind to the live unit that runs it: a unit of the kind's
// class for every kind of form_runtime/unit_kind_list.h.
#pragma once
#include <memory>

#include "form_runtime/unit.h"

// Null for a kind this runtime does not know.
std::unique_ptr<Unit> MakeUnitOfKind(WindowObject& window, size_t entry);
