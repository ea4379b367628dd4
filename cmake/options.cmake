# The project's own cache options, each with its help, for a configure to set with -D. The
# programs that a build finds (FPH_NODE, FPH_ZIG) are cache variables too, found where they
# are used. The zig toolchain's own, FPH_ZIG_TARGET, FPH_ZIG_CPU, FPH_PROCESSOR and
# FPH_EMULATOR, stay in cmake/zig.cmake, the toolchain file, which every try_compile reads
# again on its own.
option(FPH_SANITIZE "Build everything with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(FPH_FUZZ "Build the libFuzzer targets in fuzz/, and everything with their hooks (clang)" OFF)
option(FPH_BENCH "Build the benchmark's reference programs in bench/" OFF)
set(FPH_PLATFORM "" CACHE STRING
    "The folder of platforms/ to build for; empty: windows for Windows, unix for any other system")
option(FPH_GOOGLETEST_FROM_SOURCE "Build GoogleTest from FPH_GOOGLETEST_SOURCE, not the system's"
       OFF)
set(FPH_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH
    "GoogleTest's sources, for builds that cannot use the system's GoogleTest")
set(FPH_PACKAGE_MAINTAINER "The fph developers <fph@example.org>" CACHE STRING
    "The Linux packages' maintainer, who also signs their changelogs: a name and an address")
