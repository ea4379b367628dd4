# Cross build for Windows with Debian's MinGW-w64 compilers for the processor that the
# including toolchain file names in CMAKE_SYSTEM_PROCESSOR. The -posix variants are the ones
# with the whole C++ standard library; the -win32 ones lack parts of it.
set(CMAKE_SYSTEM_NAME Windows)
# cmake-lint takes any name that starts with mingw for CMake's MINGW.
# cmake-lint: disable=W0105
set(mingw_target ${CMAKE_SYSTEM_PROCESSOR}-w64-mingw32)

set(CMAKE_C_COMPILER ${mingw_target}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_target}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_target}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${mingw_target})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Tests and their discovery run under Wine, through a script that meets Wine's own faults.
set(CMAKE_CROSSCOMPILING_EMULATOR
    ${CMAKE_COMMAND} -P ${CMAKE_CURRENT_LIST_DIR}/run_under_wine.cmake --)
