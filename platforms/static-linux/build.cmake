# Linux for players of any distribution: one executable that needs nothing of the system it
# runs on, linked statically with its C and C++ libraries (musl and libc++, as the Zig
# toolchain gives them: cmake/zig.cmake). The POSIX system calls, and the hardening of the
# other Linux builds. A static executable has no loader to place it at a random address, so
# it places itself: it is built position-independent, which zig links as a static PIE.
set(fph_system posix)
include(${PROJECT_SOURCE_DIR}/cmake/hardening.cmake)
include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
add_link_options(-static)
