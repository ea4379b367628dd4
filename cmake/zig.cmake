# Cross build with the Zig toolchain: clang with libc++, and with musl's C library, macOS's SDK
# or WASI's libc, for the target that the cache variable FPH_ZIG_TARGET names as zig names it
# (x86_64-linux-musl, arm-linux-musleabihf, x86_64-macos, wasm32-wasi...). zig is the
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
# zig builds for its target's baseline processor unless told one: x86's has SSE2, which an i686
# lacks, and 32-bit ARM's is an ARMv7, which the Raspberry Pi 1 and Zero are not.
set(FPH_ZIG_CPU "" CACHE STRING "The processor that zig builds for, as -mcpu names it \
(empty: the target's baseline)")
# The players and the packages know the processor as `uname -m` names it on the oldest machine
# that the build runs on (i686, armv6l), which zig's target does not say.
set(FPH_PROCESSOR ${zig_processor} CACHE STRING "The processor as `uname -m` names it on \
the oldest machine that the build runs on")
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
set(CMAKE_SYSTEM_PROCESSOR ${FPH_PROCESSOR})

# The checks that the build makes of the toolchain build in projects of their own, which read
# this file again and are given what it was given. zig builds the C and C++ libraries that it
# links anew for each optimisation mode, which takes minutes; the checks are built in the mode
# of the presets, Release, so that they and the build share one.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES FPH_ZIG_TARGET FPH_ZIG_CPU FPH_PROCESSOR
     FPH_EMULATOR)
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
  # Where npm installs it, and its version, are said once, in the pin's own package.json.
  file(READ ${source_dir}tools/zig/package.json zig_package)
  string(JSON installed_zig GET "${zig_package}" config zig)
  string(JSON zig_package_name MEMBER "${zig_package}" dependencies 0)
  string(JSON pinned_zig GET "${zig_package}" dependencies ${zig_package_name})
  cmake_path(GET installed_zig PARENT_PATH installed_zig_dir)
  find_program(FPH_ZIG zig PATHS ${source_dir}tools/zig/${installed_zig_dir}
               NO_DEFAULT_PATH DOC "zig, for the Zig toolchain's builds")
  find_program(FPH_ZIG zig DOC "zig, for the Zig toolchain's builds")
  set(zig "${FPH_ZIG}")
  if(NOT zig)
    message(FATAL_ERROR "zig is not found. Install the project's own, Zig ${pinned_zig}, with "
                        "`${install_zig}`, or name one in the ZIG environment variable")
  endif()
endif()

# The processor is given with the target, to every compile and link, so that zig's own C and
# C++ libraries are built for it too.
set(zig_target -target ${FPH_ZIG_TARGET})
if(FPH_ZIG_CPU)
  list(APPEND zig_target -mcpu=${FPH_ZIG_CPU})
endif()
set(CMAKE_C_COMPILER "${zig}" cc ${zig_target})
set(CMAKE_CXX_COMPILER "${zig}" c++ ${zig_target})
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
find_llvm_tool(CMAKE_NM nm)
find_llvm_tool(CMAKE_OBJCOPY objcopy)
find_llvm_tool(CMAKE_READELF readelf)
if(CMAKE_SYSTEM_NAME STREQUAL "Darwin")
  find_llvm_tool(CMAKE_INSTALL_NAME_TOOL install-name-tool)
  set(CMAKE_USER_MAKE_RULES_OVERRIDE ${CMAKE_CURRENT_LIST_DIR}/zig-rules.cmake)
endif()

# Tests and their discovery run natively where the machine runs the target's code, and under
# qemu's user-mode emulator where it runs Linux but on another processor: by default qemu's
# for zig's, with qemu's default processor for it. A build for an older processor names the
# emulator that runs as that processor, so that an instruction it lacks fails a test. A
# platform for another system names its own emulator.
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  set(default_emulator "")
  if(NOT FPH_PROCESSOR STREQUAL CMAKE_HOST_SYSTEM_PROCESSOR)
    set(default_emulator qemu-${zig_processor})
  endif()
  set(FPH_EMULATOR "${default_emulator}" CACHE STRING "The emulator that runs the tests, with \
its options, such as qemu-arm;-cpu;arm1176 (empty: they run natively)")
  if(FPH_EMULATOR)
    set(emulator_options ${FPH_EMULATOR})
    list(POP_FRONT emulator_options emulator_name)
    find_program(emulator_path ${emulator_name} NO_CACHE)
    if(emulator_path)
      set(CMAKE_CROSSCOMPILING_EMULATOR ${emulator_path} ${emulator_options})
    else()
      message(NOTICE "${emulator_name} is not found, so the tests cannot run: "
                     "apt-get install qemu-user")
    endif()
  endif()
endif()
