// The unit kinds this runtime knows: each kind's name and its kind number,
// the low 16 bits of a record's kind word. Every list of kinds is this one,
// expanded where it is needed: the UnitKind enumeration and the reader's
// check of a kind word (form_data), the maker of a kind's live unit and the
// creator of its Win32 control (form_units, which name a kind's class and
// its creator after the kind), and the window encoder, which reads the rows
// below as text. Keep one row a line, in the form written.
//
//   FORM_UNIT_KINDS(ROW) expands ROW(EditBox, 5) among the others; the
//   maker's ROW gives `case UnitKind::EditBox: return std::make_unique<EditBox>(...)`
//   and the creator's `case UnitKind::EditBox: return CreateEditBoxControl(...)`.
#pragma once
#include <cstdint>

// The high 16 bits of every kind word: the form runtime's own library.
inline constexpr uint32_t kRuntimeLibraryNumber = 1;

#define FORM_UNIT_KINDS(ROW)                                         \
  ROW(Window, 1)       /* the window's own record, entry 0 */        \
  ROW(EditBox, 5)      /* edit control */                            \
  ROW(PicBox, 6)       /* decoded picture over a background */       \
  ROW(ShapeBox, 7)     /* outline, container */                      \
  ROW(GroupBox, 9)     /* group-box frame, container */             \
  ROW(Label, 10)       /* one-line caption */                        \
  ROW(ComboBox, 14)    /* drop-down list with a text field */        \
  ROW(HyperLinker, 29) /* link that opens an address */
