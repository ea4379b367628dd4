#pragma once

// Descriptors that only a POSIX system has, for the tests of what only it can show.

#include "descriptors.h"

// The full device, open for writing: it refuses every write with ENOSPC. Left unopened where
// the system has no /dev/full.
unique_fd full_device();

struct socket_ends {
    unique_fd first;
    unique_fd second;
};

// A connected pair of local sockets of `type` that a started program does not inherit unless
// they are handed to it; both -1, with errno set, where the system makes no such pair.
socket_ends local_sockets(int type);
