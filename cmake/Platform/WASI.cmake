# The WebAssembly System Interface, which CMake 3.25 has no module for: an executable is a
# WebAssembly module, named .wasm, that a runtime such as Node's WASI, wasmtime or wasmer runs.
# There are no shared libraries.
set(WASI 1)
set(CMAKE_EXECUTABLE_SUFFIX .wasm)
set_property(GLOBAL PROPERTY TARGET_SUPPORTS_SHARED_LIBS FALSE)
