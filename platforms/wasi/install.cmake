# Installed as the tarball holds it, for the player who downloads it: everything in one folder,
# fph.wasm, the script that runs it under Node (fph.mjs), the players' README (README.in and
# what it shares with the other platforms'), the licence and the notices of what is linked
# into fph.wasm. The tarball is named for the
# target, fph-VERSION-wasm32-wasi.tar.gz, and holds one folder of the same name.
include(${PROJECT_SOURCE_DIR}/packaging/players_readme.cmake)
install(TARGETS fph RUNTIME DESTINATION .)
make_players_readme(${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_BINARY_DIR}/README LF)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/fph.mjs ${CMAKE_CURRENT_BINARY_DIR}/README LICENSE
        DESTINATION .)
# The notices of what zig links into fph.wasm, in licenses/.
include(${PROJECT_SOURCE_DIR}/packaging/linked_components.cmake)
linked_components(CANDIDATES wasi-libc libc++ libc++abi compiler_rt
                  NOTICES_IN ${CMAKE_BINARY_DIR}/licenses PACKAGED)

set(CPACK_GENERATOR TGZ)
set(CPACK_PACKAGE_FILE_NAME fph-${PROJECT_VERSION}-${CMAKE_SYSTEM_PROCESSOR}-wasi)
# The build folder runs fph as the tarball does: node fph.mjs, beside fph.wasm.
configure_file(${CMAKE_CURRENT_LIST_DIR}/fph.mjs fph.mjs COPYONLY)
