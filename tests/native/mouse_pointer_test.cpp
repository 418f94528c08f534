// The mouse pointer a record stores, as the system pointer it selects.
#include <doctest/doctest.h>

#include <string>

#include "form_units/mouse_pointer.h"
#include "tests/support/definition_edits.h"

TEST_CASE("list places and system identifiers select standard pointers; anything else the kind's own") {
  struct Row {
    int32_t stored;
    int32_t id;
  };
  const Row rows[] = {
      {0, 0},          {1, 32512},     {2, 32515},     {3, 32513},     {4, 32514},     {5, 32651},
      {6, 32650},      {7, 32648},     {8, 32646},     {9, 32643},     {10, 32645},    {11, 32642},
      {12, 32644},     {13, 32516},    {14, 32649},    {15, 0},        {-1, 0},        {32513, 32513},
      {32649, 32649},  {32512, 32512}, {32517, 0},     {12345, 0},     {-32513, 0},
  };
  for (const Row& r : rows) {
    INFO("stored " << r.stored);
    CHECK(StoredPointerId(StoredPointer(r.stored)) == r.id);
  }
  // The result labels' record: the I-beam.
  CHECK(StoredPointerId(std::string("\x01\x7f\x00\x00", 4)) == 32513);
  CHECK(StoredPointerId("") == 0);
  CHECK(StoredPointerId(std::string("\x03\x00", 2)) == 0);
  // -1 followed by cursor data still gives the kind's own.
  CHECK(StoredPointerId(StoredPointer(-1) + "cursor data") == 0);
}
