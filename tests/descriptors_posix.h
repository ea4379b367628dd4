#pragma once

// Descriptors that only a POSIX system has, for the tests of what only it can show.

#include <optional>
#include <string>
#include <string_view>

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

// What read_record() gives in place of a record when none has come in 30 s.
extern const std::string_view no_record_in_30_s;

// The next record that the other end of the record socket `socket` (SOCK_SEQPACKET) sent,
// which is one write of its own; nothing once that end is closed. It is waited for 30 s at the
// most, so that a fault shows as a failure, not a hung run; then it is no_record_in_30_s.
std::optional<std::string> read_record(int socket);
