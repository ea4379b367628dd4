#pragma once

// Descriptors that only a POSIX system has, for the tests of what only it can show.

#include "descriptors.h"

// The full device, open for writing: it refuses every write with ENOSPC. Left unopened where
// the system has no /dev/full.
unique_fd full_device();
