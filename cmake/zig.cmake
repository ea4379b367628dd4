# Cross build with the Zig toolchain: clang with libc++, and with musl's C library, macOS's SDK
# or WASI's libc, for the target that the cache variable FPH_ZIG_TARGET names as zig names it
# (x86_64-linux-musl, aarch64-linux-musl, x86_64-macos, aarch64-macos, wasm32-wasi). zig is the
# one found first of: the ZIG environment variable, the project's own install (tools/zig), the
# PATH. The archiver, strip and, for macOS, install_name_tool are LLVM's, which read and write
# every object format that zig makes.
set(FPH_ZIG_TARGET "" CACHE STRING "The target that zig builds for: ARCH-OS[-ABI]")
if(NOT FPH_ZIG_TARGET MATCHES "^([a-z0-9_]+)-([a-z0-9_]+)(-[a-z0-9_.]+)?$")
  message(FATAL_ERROR "FPH_ZIG_TARGET is \"${FPH_ZIG_TARGET}\": name a target such as "
                      "x86_64-linux-musl or aarch64-macos")
endif()
set(zig_processor ${CMAKE_MATCH_1})
set(zig_os ${CMAKE_MATCH_2})
if(zig_os STREQUAL "linux")
  set(CMAKE_SYSTEM_NAME Linux)
elseif(zig_os STREQUAL "macos")
  set(CMAKE_SYSTEM_NAME Darwin)
elseif(zig_os STREQUAL "wasi")
  # CMake has no module of its own for WASI: the project's is Platform/WASI.cmake beside this
  # file.
  set(CMAKE_SYSTEM_NAME WASI)
  list(APPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR})
else()
  # Said once, by the project's own configure, not again by each check's.
  get_property(in_check GLOBAL PROPERTY IN_TRY_COMPILE)
  get_property(told GLOBAL PROPERTY fph_zig_told_system)
  if(NOT in_check AND NOT told)
    message(NOTICE "cmake/zig.cmake knows no CMake system for \"${zig_os}\", the system of "
                   "${FPH_ZIG_TARGET}: it builds for CMake's Generic system, which has no "
                   "settings of its own")
    set_property(GLOBAL PROPERTY fph_zig_told_system TRUE)
  endif()
  set(CMAKE_SYSTEM_NAME Generic)
endif()
set(CMAKE_SYSTEM_PROCESSOR ${zig_processor})

# The checks that the build makes of the toolchain build in projects of their own, which read
# this file again and are given what it was given. zig builds the C and C++ libraries that it
# links anew for each optimisation mode, which takes minutes; the checks are built in the mode
# of the presets, Release, so that they and the build share one.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES FPH_ZIG_TARGET)
set(CMAKE_TRY_COMPILE_CONFIGURATION Release)

cmake_path(SET source_dir NORMALIZE "${CMAKE_CURRENT_LIST_DIR}/..")
cmake_path(REMOVE_FILENAME source_dir)
set(install_zig "npm ci --prefix ${source_dir}tools/zig --ignore-scripts")
if(DEFINED ENV{ZIG})
  find_program(zig NAMES "$ENV{ZIG}" NO_CACHE)
  if(NOT zig)
    message(FATAL_ERROR "The ZIG environment variable names \"$ENV{ZIG}\", which is not a "
                        "program: name zig, or unset it to use the project's own (${install_zig})")
  endif()
else()
  # Where npm installs it is said once, in the pin's own package.json.
  file(READ ${source_dir}tools/zig/package.json zig_package)
  string(JSON installed_zig GET "${zig_package}" config zig)
  cmake_path(GET installed_zig PARENT_PATH installed_zig_dir)
  find_program(FPH_ZIG zig PATHS ${source_dir}tools/zig/${installed_zig_dir}
               NO_DEFAULT_PATH DOC "zig, for the Zig toolchain's builds")
  find_program(FPH_ZIG zig DOC "zig, for the Zig toolchain's builds")
  set(zig "${FPH_ZIG}")
  if(NOT zig)
    message(FATAL_ERROR "zig is not found. Install the project's own, Zig 0.11.0, with "
                        "`${install_zig}`, or name one in the ZIG environment variable")
  endif()
endif()

set(CMAKE_C_COMPILER "${zig}" cc -target ${FPH_ZIG_TARGET})
set(CMAKE_CXX_COMPILER "${zig}" c++ -target ${FPH_ZIG_TARGET})
# Executables for Linux are position-independent, as Debian's compilers make them by default;
# macOS's always are. Given from the start, this builds the checks so too, which share zig's
# libraries with the build.
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  set(CMAKE_C_FLAGS_INIT -fPIE)
  set(CMAKE_CXX_FLAGS_INIT -fPIE)
  set(CMAKE_EXE_LINKER_FLAGS_INIT -pie)
endif()
# zig's C++ library for WASI has no exceptions, so nothing built for it may throw.
if(CMAKE_SYSTEM_NAME STREQUAL "WASI")
  set(CMAKE_CXX_FLAGS_INIT -fno-exceptions)
endif()

# Finds LLVM's TOOL, of any version, as the toolchain's VARIABLE.
function(find_llvm_tool variable tool)
  find_program(${variable} NAMES llvm-${tool} llvm-${tool}-14)
  if(NOT ${variable})
    message(FATAL_ERROR "LLVM's ${tool} is not found: apt-get install llvm-14")
  endif()
endfunction()
find_llvm_tool(CMAKE_AR ar)
find_llvm_tool(CMAKE_RANLIB ranlib)
find_llvm_tool(CMAKE_STRIP strip)
if(CMAKE_SYSTEM_NAME STREQUAL "Darwin")
  find_llvm_tool(CMAKE_INSTALL_NAME_TOOL install-name-tool)
  set(CMAKE_USER_MAKE_RULES_OVERRIDE ${CMAKE_CURRENT_LIST_DIR}/zig-rules.cmake)
endif()

# Tests and their discovery run natively where the machine runs the target's code, and under
# qemu's user-mode emulator where it runs Linux but on another processor. A platform for
# another system names its own emulator.
if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND NOT zig_processor STREQUAL CMAKE_HOST_SYSTEM_PROCESSOR)
  find_program(FPH_QEMU qemu-${zig_processor} DOC "qemu's user-mode emulator, to run the tests")
  if(FPH_QEMU)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${FPH_QEMU})
  else()
    message(NOTICE "qemu-${zig_processor} is not found, so the tests cannot run: "
                   "apt-get install qemu-user")
  endif()
endif()
