#include "form_runtime/library_commands/command_table.h"

#include <iterator>

#include "runtime_interface/library_commands.h"

extern const LibraryCommand CommandTable[] = {
    ToNumber,      // 0: any value → double
    FormatNumber,  // 1: double, places, thousands switch → text
    RoundNumber,   // 2: double, places → double
    ToText,        // 3: any value → text, or no text
    Tangent,       // 4: angle in radians → double
};
extern const uint32_t kCommandCount = uint32_t(std::size(CommandTable));
