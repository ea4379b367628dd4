// The streams over what only a POSIX system has: a device that is always full.

#include <fcntl.h>

#include <cerrno>

#include <gtest/gtest.h>

#include "descriptors.h"
#include "output_refusals.h"

namespace {

int full_device(unique_fd& keep) {
    keep = unique_fd{::open("/dev/full", O_WRONLY | O_CLOEXEC)};
    return keep.get();
}

INSTANTIATE_TEST_SUITE_P(posix, output_refused,
                         testing::Values(refusing_sink{"full_device", full_device, ENOSPC}));

}  // namespace
