# Read after CMake's own rules for the compilers, in the Zig toolchain's builds for macOS
# (cmake/zig.cmake). CMake asks macOS's linker as well as the compiler for a verbose run, to
# learn what a link takes by itself; zig's linker takes no -v, and the compiler's own run
# tells it.
set(CMAKE_C_VERBOSE_FLAG -v)
set(CMAKE_CXX_VERBOSE_FLAG -v)
