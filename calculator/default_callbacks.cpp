// The runtime's default callbacks for its optional providers: an initialiser
// and a resolver that answer 0 (no provider), and a release that does nothing.
#include "runtime_interface/program_routines.h"

int32_t ReturnZero() { return 0; }
void DoNothing() {}
