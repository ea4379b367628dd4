#include "console/platform.h"

namespace platform {

// Standard input is read in the C runtime's text mode, where each "\r\n" arrives as one "\n"
// and a Ctrl-Z ends the input: the characters read are not the file's bytes, and no count of
// them says how far back the file position would have to move.
void seek_back(descriptor /*source*/, std::size_t /*count*/) {}

// Windows has no signal for a refused write: a write to a pipe with no reader fails like any
// other.
void set_up_console() {}

}  // namespace platform
