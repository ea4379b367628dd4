# Every system but Windows: the POSIX system calls, and the hardening Debian gives its own
# packages, each option where the toolchain takes it. Linux distributions package fph from
# here, and so may the BSDs; macOS builds the same way.
set(fph_system posix)
include(${PROJECT_SOURCE_DIR}/cmake/hardening.cmake)
