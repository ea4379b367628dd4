# What is linked into fph besides its own code, for the platforms' install.cmake (include()
# it): each component with its version and licence, as the toolchain that links it gives them,
# and the notices that go with copies of it. A platform names the components that its
# toolchain may link; once fph is linked, the build keeps those whose symbols fph has
# (linked_components_found.cmake), writes them to linked-components.json in its folder, from
# which tools/release makes the release's SBOM, and copies their notices into the folder that
# the platform's package carries as licenses/, each under the name that
# linked-components.json gives it.
#
# The components, and where the toolchain keeps their notices:
# - musl, libc++, libc++abi, libunwind and compiler_rt, which zig builds from its own lib/
#   folder for a static Linux fph; zig's LICENSE covers its compiler_rt;
# - wasi-libc, which holds parts of musl and cloudlibc, with libc++, libc++abi and
#   compiler_rt, for fph.wasm;
# - the MinGW-w64 run-time and GCC's run-time library (libgcc) for fph.exe: Debian's copyright
#   files of the MinGW-w64 packages hold their notices, the crt's ZPL-2.1 and winpthreads' MIT
#   among them, and the GCC run-time library exception;
# - the GNU C library, linked dynamically, and GCC's start files for the distributions'
#   builds, whose notices the system's own packages carry.

# cmake-lint takes string(JSON ... LENGTH) for a string(LENGTH) with a keyword given twice, and
# knows no file(CONFIGURE).
# cmake-lint: disable=E1122,E1126

# Sets OUT to the version that the C or C++ header HEADER gives by its MACROS, joined by dots.
function(linked_component_version_from_macros out header)
  set(macros ${ARGN})
  file(WRITE ${CMAKE_BINARY_DIR}/linked-components/version.cpp "#include <${header}>\n")
  separate_arguments(compiler_arguments UNIX_COMMAND "${CMAKE_CXX_COMPILER_ARG1}")
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} ${compiler_arguments} -dM -E
                          ${CMAKE_BINARY_DIR}/linked-components/version.cpp
                  OUTPUT_VARIABLE defined COMMAND_ERROR_IS_FATAL ANY)
  set(parts "")
  foreach(macro IN LISTS macros)
    if(NOT defined MATCHES "#define ${macro} ([0-9]+)")
      message(FATAL_ERROR "<${header}> defines no ${macro}")
    endif()
    list(APPEND parts ${CMAKE_MATCH_1})
  endforeach()
  list(JOIN parts . version)
  set(${out} ${version} PARENT_SCOPE)
endfunction()

# Sets zig_version and zig_library, the folder of zig's own libraries, for the zig builds.
function(linked_component_zig)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} env OUTPUT_VARIABLE zig_environment
                  WORKING_DIRECTORY ${CMAKE_BINARY_DIR} COMMAND_ERROR_IS_FATAL ANY)
  string(JSON version GET "${zig_environment}" version)
  string(JSON library GET "${zig_environment}" lib_dir)
  cmake_path(ABSOLUTE_PATH library BASE_DIRECTORY ${CMAKE_BINARY_DIR} NORMALIZE)
  set(zig_version ${version} PARENT_SCOPE)
  set(zig_library ${library} PARENT_SCOPE)
endfunction()

# Sets component_version, component_licence (an SPDX expression), component_linked
# (statically, or dynamically: the system's own library), component_symbols (a regular
# expression that only a symbol of the component's matches, as nm names it) and
# component_notices (each SOURCE=NAME) for the component NAME, one of those that zig builds.
function(linked_component_of_zig name)
  set(notices "")
  linked_component_zig()
  if(name STREQUAL "musl")
    file(STRINGS ${zig_library}/libc/musl/src/internal/version.h version
         REGEX "#define VERSION")
    string(REGEX REPLACE ".*\"(.*)\".*" "\\1" version "${version}")
    set(licence MIT)
    set(symbols "__libc_start_main$")
    list(APPEND notices ${zig_library}/libc/musl/COPYRIGHT=musl-COPYRIGHT)
  elseif(name MATCHES "^(libc[+][+]|libc[+][+]abi|libunwind)$")
    # LLVM's libraries, of one LLVM release, which libc++'s _LIBCPP_VERSION names: 160001
    # is 16.0.1.
    file(STRINGS ${zig_library}/libcxx/include/__config llvm REGEX "define _LIBCPP_VERSION ")
    string(REGEX REPLACE ".* ([0-9]+)([0-9][0-9])([0-9][0-9])$" "\\1.\\2.\\3" llvm "${llvm}")
    string(REGEX REPLACE "[.]0([0-9])" ".\\1" version "${llvm}")
    set(licence "Apache-2.0 WITH LLVM-exception OR MIT OR NCSA")
    # libc++'s code, from its library or its headers, is in its namespace std::__1, which a
    # WebAssembly module's names give demangled; libc++abi's is the C++ ABI's run-time;
    # libunwind's, the unwinder's interface.
    if(name STREQUAL "libc++")
      set(symbols "St3__1|std::__1::")
    elseif(name STREQUAL "libc++abi")
      set(symbols "__cxa_|__gxx_personality|__cxxabiv1")
    else()
      set(symbols "_Unwind_RaiseException$|unw_getcontext$")
    endif()
    string(REPLACE "+" "x" folder ${name})
    list(APPEND notices ${zig_library}/${folder}/LICENSE.TXT=${folder}-LICENSE.TXT)
  elseif(name STREQUAL "compiler_rt")
    set(version ${zig_version})
    set(licence MIT)
    # The run-time functions that the compiler calls for what the processor has no
    # instruction for: divisions, shifts and conversions of wide integers, ARM's EABI helpers,
    # the stack probe.
    set(symbols "__(u?(div|mod|divmod)[sdt]i[34]|aeabi_[a-z0-9]+|mul[sdt]i3|mulo[sdt]i4|\
(ashl|ashr|lshr)[dt]i3|fix(uns)?[sdx]f[sdt]i|float(un)?[sdt]i[sdx]f|zig_probe_stack)$")
    list(APPEND notices ${zig_library}/../LICENSE=zig-LICENSE)
  elseif(name STREQUAL "wasi-libc")
    # wasi-libc has no releases of its own: zig's version names the one it carries.
    set(version ${zig_version})
    set(licence "(Apache-2.0 WITH LLVM-exception OR Apache-2.0 OR MIT) AND BSD-2-Clause AND MIT")
    set(symbols "__imported_wasi_snapshot_preview1_|__wasi_")
    set(wasi_libc ${zig_library}/libc/wasi)
    list(APPEND notices ${wasi_libc}/LICENSE=wasi-libc-LICENSE
                        ${wasi_libc}/LICENSE-MIT=wasi-libc-LICENSE-MIT
                        ${wasi_libc}/libc-bottom-half/cloudlibc/LICENSE=cloudlibc-LICENSE
                        ${wasi_libc}/libc-top-half/musl/COPYRIGHT=musl-COPYRIGHT)
  else()
    message(FATAL_ERROR "linked_components.cmake knows no component '${name}' of zig's")
  endif()
  set(linked statically)
  foreach(field IN ITEMS version licence linked symbols notices)
    set(component_${field} "${${field}}" PARENT_SCOPE)
  endforeach()
endfunction()

# The same for the component NAME of the system's toolchain (MinGW-w64's, GCC's, glibc).
function(linked_component_of_system name)
  set(notices "")
  set(linked statically)
  if(name STREQUAL "mingw-w64-crt")
    linked_component_version_from_macros(version _mingw.h __MINGW64_VERSION_MAJOR
                                         __MINGW64_VERSION_MINOR __MINGW64_VERSION_BUGFIX)
    set(licence ZPL-2.1)
    set(symbols "_pei386_runtime_relocator$|__mingw_TLScallback$")
    list(APPEND notices /usr/share/doc/mingw-w64-common/copyright=mingw-w64-copyright)
  elseif(name STREQUAL "winpthreads")
    linked_component_version_from_macros(version _mingw.h __MINGW64_VERSION_MAJOR
                                         __MINGW64_VERSION_MINOR __MINGW64_VERSION_BUGFIX)
    set(licence MIT)
    set(symbols "pthread_")
    list(APPEND notices /usr/share/doc/mingw-w64-common/copyright=mingw-w64-copyright)
  elseif(name STREQUAL "libgcc")
    linked_component_version_from_macros(version climits __GNUC__ __GNUC_MINOR__
                                         __GNUC_PATCHLEVEL__)
    set(licence "GPL-3.0-or-later WITH GCC-exception-3.1")
    # Its stack probe and wide divisions on Windows, its start files' frame registration
    # elsewhere.
    set(symbols "_chkstk_ms$|__gcc_register_frame$|__u?(div|mod)di3$|__do_global_dtors_aux$")
    list(APPEND notices /usr/share/doc/gcc-mingw-w64-base/copyright=gcc-copyright)
  elseif(name STREQUAL "glibc")
    linked_component_version_from_macros(version features.h __GLIBC__ __GLIBC_MINOR__)
    set(licence "LGPL-2.1-or-later")
    set(linked dynamically)
    set(symbols "__libc_start_main@")
  else()
    message(FATAL_ERROR "linked_components.cmake knows no component '${name}'")
  endif()
  foreach(field IN ITEMS version licence linked symbols notices)
    set(component_${field} "${${field}}" PARENT_SCOPE)
  endforeach()
endfunction()

# Gives the build the components named after CANDIDATES, those that the platform's toolchain
# may link into fph. With NOTICES_IN, the folder that their notices are copied into, with the
# line ends of NEWLINE_STYLE (LF, or CRLF with .txt added to each name, as the Windows zips'
# texts are); with PACKAGED, that folder is installed as the package's licenses/, read by all.
function(linked_components)
  cmake_parse_arguments(PARSE_ARGV 0 arg "PACKAGED" "NOTICES_IN;NEWLINE_STYLE" "CANDIDATES")
  set(candidates "[]")
  foreach(name IN LISTS arg_CANDIDATES)
    if(name MATCHES "^(musl|libc[+][+]|libc[+][+]abi|libunwind|compiler_rt|wasi-libc)$")
      linked_component_of_zig(${name})
    else()
      linked_component_of_system(${name})
    endif()
    set(candidate "{}")
    string(JSON candidate SET "${candidate}" name "\"${name}\"")
    foreach(field IN ITEMS version licence linked symbols)
      string(JSON candidate SET "${candidate}" ${field} "\"${component_${field}}\"")
    endforeach()
    set(notices "[]")
    if(arg_NOTICES_IN)
      foreach(notice IN LISTS component_notices)
        string(REGEX MATCH "^(.*)=(.*)$" notice "${notice}")
        set(notice_name ${CMAKE_MATCH_2})
        if(arg_NEWLINE_STYLE STREQUAL "CRLF")
          string(APPEND notice_name .txt)
        endif()
        set(notice "{}")
        string(JSON notice SET "${notice}" source "\"${CMAKE_MATCH_1}\"")
        string(JSON notice SET "${notice}" name "\"${notice_name}\"")
        string(JSON length LENGTH "${notices}")
        string(JSON notices SET "${notices}" ${length} "${notice}")
      endforeach()
    endif()
    string(JSON candidate SET "${candidate}" notices "${notices}")
    string(JSON length LENGTH "${candidates}")
    string(JSON candidates SET "${candidates}" ${length} "${candidate}")
  endforeach()
  set(candidates_file ${CMAKE_BINARY_DIR}/linked-components/candidates.json)
  file(CONFIGURE OUTPUT ${candidates_file} CONTENT "${candidates}\n")
  # The symbols of a WebAssembly module are the names in its name section.
  if(CMAKE_SYSTEM_NAME STREQUAL "WASI")
    set(symbols_by -D OBJCOPY=${CMAKE_OBJCOPY})
  else()
    set(symbols_by -D NM=${CMAKE_NM})
  endif()
  if(NOT CMAKE_NM OR NOT CMAKE_OBJCOPY)
    message(FATAL_ERROR "No nm or objcopy, which name what is linked into fph, is found")
  endif()
  set(found ${CMAKE_BINARY_DIR}/linked-components.json)
  add_custom_command(OUTPUT ${found}
                     COMMAND ${CMAKE_COMMAND} -D EXECUTABLE=$<TARGET_FILE:fph> ${symbols_by}
                             -D CANDIDATES=${candidates_file} -D OUTPUT=${found}
                             -D NOTICES_IN=${arg_NOTICES_IN}
                             -D NEWLINE_STYLE=${arg_NEWLINE_STYLE}
                             -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/linked_components_found.cmake
                     DEPENDS fph ${candidates_file}
                             ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/linked_components_found.cmake
                     COMMENT "Naming what is linked into fph"
                     VERBATIM)
  add_custom_target(linked_components ALL DEPENDS ${found})
  if(arg_PACKAGED)
    install(DIRECTORY ${arg_NOTICES_IN}/ DESTINATION licenses
            FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  endif()
endfunction()
