# Linux for players of any distribution: one executable that needs nothing of the system it
# runs on, linked statically with its C and C++ libraries (musl and libc++, as the Zig
# toolchain gives them: cmake/zig.cmake). The POSIX system calls, and the hardening of the
# other Linux builds. The toolchain makes position-independent executables, as Debian's
# compilers do, which zig links statically as a static PIE: one that places itself at a random
# address, with no loader to do it.
set(fph_system posix)
include(${PROJECT_SOURCE_DIR}/cmake/hardening.cmake)
add_link_options(-static -Wl,--build-id=sha1)
