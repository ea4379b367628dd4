# Installed as the tarball holds it, for the player who downloads it: everything in one folder,
# fph.wasm, the script that runs it under Node (fph.mjs), a short README and the licence. The
# tarball is named for the target, fph-VERSION-wasm32-wasi.tar.gz, and holds one folder of the
# same name.
install(TARGETS fph RUNTIME DESTINATION .)
configure_file(${CMAKE_CURRENT_LIST_DIR}/README README @ONLY NEWLINE_STYLE LF)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/fph.mjs ${CMAKE_CURRENT_BINARY_DIR}/README LICENSE
        DESTINATION .)

set(CPACK_GENERATOR TGZ)
set(CPACK_PACKAGE_FILE_NAME fph-${PROJECT_VERSION}-${CMAKE_SYSTEM_PROCESSOR}-wasi)
# The build folder runs fph as the tarball does: node fph.mjs, beside fph.wasm.
configure_file(${CMAKE_CURRENT_LIST_DIR}/fph.mjs fph.mjs COPYONLY)
