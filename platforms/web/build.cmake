# The web page runs the same fph.wasm as the WASI platform builds, for WASI's system calls,
# which the page answers itself.
include(${CMAKE_CURRENT_LIST_DIR}/../wasi/build.cmake)
