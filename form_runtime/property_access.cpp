/*
 * Carries property reads and writes between the program's raw 64-bit values and the units. An
 * access is logged, its window entry and unit record are looked up, and the index then decides the
 * path: common properties go through ReadCommon and WriteCommon, a kind's own through the live
 * unit as a PropertyValue. A window missing from the table is a runtime error, while a unit
 * missing from its window reads as 0 and ignores writes.
 */
#include "form_runtime/property_access.h"

#include <cstring>
#include <string>

#include "form_runtime/constant_range.h"
#include "form_runtime/runtime_error.h"
#include "form_runtime/runtime_texts.h"
#include "form_runtime/value_heap.h"
#include "form_runtime/window_object.h"
#include "form_runtime/window_table.h"
#include "runtime_interface/typed_value.h"

namespace {

// Not owned: the caller's vector must stay alive until another log or nullptr is set.
std::vector<PropertyAccess>* access_log = nullptr;

void Record(PropertyAccess::Kind kind, UnitId unit, PropertyIndex index) {
  if (access_log) access_log->push_back({kind, unit, index});
}

// RaiseRuntimeError does not return, so callers get a valid entry without a check of their own.
WindowEntry& EntryOrFail(WindowId window, UnitId unit) {
  WindowEntry* entry = FindWindowEntry(window);
  if (!entry) RaiseRuntimeError(runtime_text::kAccessWindowNotLoaded, 0, window, unit);
  return *entry;
}

// Null while the window has no object, which is so before its load and after its destruction; the
// entry itself is there in both cases.
Unit* LiveUnit(WindowEntry& entry, UnitId unit) {
  return entry.window ? entry.window->FindUnit(unit) : nullptr;
}

// A text travels as its address; an empty text as 0.
uint64_t TextOut(const std::string& text) {
  if (text.empty()) return 0;
  return TextBits(ValueHeapCopyText(text));
}

uint64_t ValueOut(const PropertyValue& v) {
  switch (v.type) {
    case PropertyType::Text:
      return TextOut(v.text);
    case PropertyType::Integer:
    case PropertyType::Logical:
    case PropertyType::MousePointer:
      // The step through uint32_t keeps the high word 0 for negative numbers: -1 travels as
      // 0x00000000FFFFFFFF and not as 64 set bits.
      return static_cast<uint32_t>(v.integer);
    case PropertyType::Font:
      return 0;
  }
  return 0;
}

std::string TextIn(uint32_t low, uint32_t high) {
  const char* p = TextAtBits(JoinWords(low, high));
  // A null address means the empty text, and std::string must not be built from null.
  return p ? std::string(p) : std::string();
}

int32_t StoredPointer(const std::string& bytes) {
  int32_t v = 0;
  // Fewer than 4 stored bytes read as 0. The copy by memcpy avoids an unaligned read of the
  // string's bytes.
  if (bytes.size() >= 4) std::memcpy(&v, bytes.data(), 4);
  return v;
}

uint64_t ReadCommon(const UnitRecord& record, Unit* unit, PropertyIndex index) {
  Control* c = unit ? unit->GetControl() : nullptr;
  // A live control knows its present place; without one the definition's record answers, so common
  // properties can be read even when the window has no object.
  UnitRect r = c ? c->Bounds() : UnitRect{record.left, record.top, record.width, record.height};
  switch (index) {
    case property::kLeft: return uint32_t(r.left);
    case property::kTop: return uint32_t(r.top);
    case property::kWidth: return uint32_t(r.width);
    case property::kHeight: return uint32_t(r.height);
    case property::kTag: return TextOut(record.tag);
    case property::kVisible: return c ? c->Visible() : (record.flags & kUnitVisible) != 0;
    // The control reports whether it is enabled and the property says the opposite, hence the
    // negation; the record's flag already has the property's sense.
    case property::kDisabled: return c ? !c->Enabled() : (record.flags & kUnitDisabled) != 0;
    case property::kMousePointer: return uint32_t(StoredPointer(record.mouse_pointer));
  }
  return 0;
}

void WriteCommon(Unit* unit, PropertyIndex index, uint32_t low) {
  Control* c = unit ? unit->GetControl() : nullptr;
  // Without a control the write is dropped and the record stays as it was, so a later read still
  // gives the definition's value.
  if (!c) return;
  // Move takes a whole rectangle, so the present bounds are fetched and one side replaced, which
  // leaves the other three unchanged.
  UnitRect r = c->Bounds();
  switch (index) {
    case property::kLeft: r.left = int32_t(low); c->Move(r); break;
    case property::kTop: r.top = int32_t(low); c->Move(r); break;
    case property::kWidth: r.width = int32_t(low); c->Move(r); break;
    case property::kHeight: r.height = int32_t(low); c->Move(r); break;
    case property::kVisible: c->Show(low != 0); break;
    case property::kDisabled: c->Enable(low == 0); break;
    default: break;  // the tag and the pointer are kept by the definition
  }
}

}  // namespace

void RecordPropertyAccesses(std::vector<PropertyAccess>* log) { access_log = log; }

uint64_t ReadUnitProperty(WindowId window, UnitId unit, PropertyIndex index, PropertySubIndex) {
  // Logged before any check, so an access that then fails is in the log as well.
  Record(PropertyAccess::kRead, unit, index);
  WindowEntry& entry = EntryOrFail(window, unit);
  const UnitRecord* record = FindUnitRecord(entry, unit);
  if (!record) return 0;  // the program names only units its window holds
  Unit* live = LiveUnit(entry, unit);
  if (index < property::kFirstKindProperty) return ReadCommon(*record, live, index);
  // The definition cannot stand in for a kind's own properties here, so a missing control is an
  // error and not a 0.
  if (!live || !live->GetControl()) RaiseRuntimeError(runtime_text::kReadWindowNotLoaded, 0, window, unit);
  PropertyValue v;
  if (!live->GetKindProperty(index - property::kFirstKindProperty, v)) return 0;
  return ValueOut(v);
}

void WriteUnitProperty(WindowId window, UnitId unit, PropertyIndex index, PropertySubIndex, uint32_t low,
                       uint32_t high) {
  Record(PropertyAccess::kWrite, unit, index);
  WindowEntry& entry = EntryOrFail(window, unit);
  if (!FindUnitRecord(entry, unit)) return;
  Unit* live = LiveUnit(entry, unit);
  if (index < property::kFirstKindProperty) {
    WriteCommon(live, index, low);
    return;
  }
  if (!live || !live->GetControl()) RaiseRuntimeError(runtime_text::kWriteWindowNotLoaded, 0, window, unit);
  int32_t kind_index = index - property::kFirstKindProperty;
  // The unit names the type, because the two words alone do not tell: a text's address needs both,
  // while the other types use only the low one.
  PropertyType type;
  if (!live->KindPropertyType(kind_index, type)) return;
  PropertyValue v;
  v.type = type;
  if (type == PropertyType::Text)
    v.text = TextIn(low, high);
  else
    v.integer = int32_t(low);
  live->SetKindProperty(kind_index, v);
}

void FreeValue(void* value) {
  // An address in the constant area is not a heap block, so it must not reach the heap's release.
  if (!value || InConstantRange(value)) return;
  ValueHeapRelease(value);
}
