# WebAssembly for the WebAssembly System Interface (WASI): fph.wasm, which a WASI runtime runs,
# built by the Zig toolchain for wasm32-wasi (cmake/zig.cmake) with WASI's libc. Its calls are
# the POSIX ones. WASI's libc has no sigaction, and signal() only as an emulation, in a library
# of its own; a WASI runtime raises no signal for a refused write, but tells it as an error
# number.
#
# The hardening is that of the other builds, each option where the toolchain takes it: zig
# takes -fstack-protector-strong for WebAssembly, and WASI's libc has its check; it refuses
# -fcf-protection, which is x86's. Its linker takes -z relro and -z now, though a WebAssembly
# module has no loader's tables to protect; WASI's libc has no fortified calls.
#
# Another platform built on the same fph.wasm (a web page around it) may read this file for its
# build and add its own packaging.
set(fph_system posix)
add_compile_definitions(_WASI_EMULATED_SIGNAL)
link_libraries(wasi-emulated-signal)
include(${PROJECT_SOURCE_DIR}/cmake/hardening.cmake)

# The tests, and their discovery, run under Node's WASI, through the runner beside this file.
find_program(FPH_NODE node DOC "Node, whose WASI runs the tests, and which drives the page's")
if(FPH_NODE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${FPH_NODE} ${CMAKE_CURRENT_LIST_DIR}/run_under_node.mjs)
else()
  message(NOTICE "node is not found, so the tests cannot run: apt-get install nodejs")
endif()
