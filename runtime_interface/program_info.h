// The link data through which the program and the runtime find each other,
// read once by the runtime at start-up.
//
// The words that hold addresses are pointers here (addresses are 64 bits
// wide); the order of the thirteen fields is kept.
#pragma once
#include <cstdint>

#include "runtime_interface/library_command.h"

// A routine of the program without arguments or result, as every event
// routine is.
using ProgramRoutine = void (*)();

// Handler offsets of the window definition count from CodeStart. Routines of
// this build do not lie at fixed distances from one another, so CodeStart is
// a map from each offset to its routine; offset 0 is CodeStart's own routine.
struct CodeMapEntry {
  int32_t offset;
  ProgramRoutine routine;
};
struct CodeMap {
  const CodeMapEntry* entries;
  uint32_t count;
};

// The runtime's system-notification entry, handed to each support library.
using SystemNotifyEntry = intptr_t (*)(int32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);

// The codes by which a support library is told of the runtime's start (with
// the notification entry and 0) and of its end (null and 0).
inline constexpr int32_t kLibraryNotifyStart = 1;
inline constexpr int32_t kLibraryNotifyEnd = 6;

struct LibraryDescriptor {
  const LibraryCommand* commands;
  uint32_t command_count;
  void (*notify)(int32_t code, SystemNotifyEntry entry, intptr_t arg);
};

struct ProgramInfo {
  uint32_t program_kind;               // 3 in this program
  uint32_t reserved;                   // copied, never read
  uint32_t last_identifier_number;     // low 24 bits of the highest identifier in the FormData
  const CodeMap* code_start;           // origin of every handler offset
  const void* constant_area;
  uint32_t constant_area_size;         // 0: no range registered
  const uint8_t* form_data;
  uint32_t form_data_size;             // 0: no window definition read
  uint32_t support_library_count;
  const LibraryDescriptor* const* support_libraries;
  uint32_t external_routine_count;     // 0 in this program
  const char* const* external_library_files;
  const char* const* external_routine_names;
};

// Built with the program.
extern const ProgramInfo kProgramInfo;
int32_t ProgramEntry();
