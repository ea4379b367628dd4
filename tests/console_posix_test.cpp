// The streams over what only a POSIX system has: a device that is always full.

#include <cerrno>

#include <gtest/gtest.h>

#include "descriptors.h"
#include "descriptors_posix.h"
#include "output_refusals.h"

namespace {

bool a_full_device(unique_fd& sink) {
    sink = full_device();
    return sink.get() >= 0;
}

INSTANTIATE_TEST_SUITE_P(posix, output_refused,
                         testing::Values(refusing_sink{"full_device", a_full_device, ENOSPC}));

}  // namespace
