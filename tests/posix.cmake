# The POSIX tests: fph is started by its path, or in a cross build with an emulator through a
# script that runs it under the emulator. A foreign fph runs only there, and the system does
# not call the emulator by itself (there may be no binfmt_misc); the script is also the "$0"
# that the tests' shell commands run.
if(CMAKE_CROSSCOMPILING_EMULATOR)
  set(emulated_fph "")
  foreach(word IN LISTS CMAKE_CROSSCOMPILING_EMULATOR ITEMS "$<TARGET_FILE:fph>")
    string(REPLACE "'" "'\\''" word "${word}")
    string(APPEND emulated_fph "'${word}' ")
  endforeach()
  file(GENERATE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/fph_under_emulator
       CONTENT "#!/bin/sh\nexec ${emulated_fph}\"$@\"\n"
       FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                        WORLD_READ WORLD_EXECUTE)
  set(started_fph ${CMAKE_CURRENT_BINARY_DIR}/fph_under_emulator)
else()
  set(started_fph $<TARGET_FILE:fph>)
endif()
target_compile_definitions(end_to_end_tests PRIVATE FPH_EXECUTABLE="${started_fph}")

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

# The program's handler for libstdc++'s failed checks, where libstdc++ is the C++ library: a
# program compiled with the checks calls the handler as a failed check does, or makes one of
# the library's checks fail, and the test sees what it tells and how it ends.
include(CheckCXXSourceCompiles)
check_cxx_source_compiles([[
  #include <cstdlib>
  #ifndef __GLIBCXX__
  #error "the C++ library is not libstdc++"
  #endif
  int main() {}]] fph_test_library_is_libstdcxx)
if(fph_test_library_is_libstdcxx)
  add_executable(library_check_handler_program library_check_handler_program.cpp)
  target_compile_definitions(library_check_handler_program PRIVATE _GLIBCXX_ASSERTIONS)
  target_link_libraries(library_check_handler_program PRIVATE fph_library_check_handler
                                                              fph_system_calls)
  add_executable(library_check_handler_tests library_check_handler_test.cpp
                                             fph_process_posix.cpp)
  target_compile_definitions(library_check_handler_tests PRIVATE
      LIBRARY_CHECK_HANDLER_PROGRAM="$<TARGET_FILE:library_check_handler_program>")
  target_link_libraries(library_check_handler_tests PRIVATE fph_headers fph_test_descriptors
                                                            GTest::gtest_main)
  add_dependencies(library_check_handler_tests library_check_handler_program)
  discover_tests(library_check_handler_tests unit)
endif()
