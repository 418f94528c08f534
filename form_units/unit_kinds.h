// The kind table: from a record's kind to the live unit that runs it.
#pragma once
#include <memory>

#include "form_runtime/unit.h"

// Null for a kind this runtime does not know.
std::unique_ptr<Unit> MakeUnitOfKind(WindowObject& window, size_t entry);
