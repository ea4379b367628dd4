# The POSIX tests: fph is started by its path.
target_compile_definitions(end_to_end_tests PRIVATE FPH_EXECUTABLE="$<TARGET_FILE:fph>")

# Not every POSIX system has pipe2; without it, each end is marked close-on-exec apart.
include(CheckCXXSymbolExists)
check_cxx_symbol_exists(pipe2 "fcntl.h;unistd.h" fph_test_has_pipe2)
target_compile_definitions(fph_test_descriptors PRIVATE
                           FPH_TEST_HAS_PIPE2=$<BOOL:${fph_test_has_pipe2}>)

# Peak memory is counted in KiB on Linux and the BSDs, in bytes elsewhere (macOS); a system
# not known to count it in KiB skips the test of how flat it stays.
if(CMAKE_SYSTEM_NAME MATCHES "^(Linux|FreeBSD|NetBSD|OpenBSD|DragonFly)$")
  target_compile_definitions(end_to_end_tests PRIVATE FPH_TEST_PEAK_MEMORY_IN_KIB=1)
endif()
