# Installed as the tarball holds it, for the player who downloads it: everything in one folder,
# fph with its manual page, the players' README (README.in and what it shares with the other
# platforms'), the licence and the notices of what is linked into fph. The tarball is named
# for the processor, fph-VERSION-ARCH-linux.tar.gz, and holds one folder of the same name.
include(${PROJECT_SOURCE_DIR}/packaging/players_readme.cmake)
install(TARGETS fph RUNTIME DESTINATION .)
make_players_readme(${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_BINARY_DIR}/README LF)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/README fph.1 LICENSE DESTINATION .)
# The linker's build ID is a hash of the whole executable, debug information included, and the
# debug information of zig's own libraries names where zig and its cache are, which differ from
# one builder to another. Once fph is linked, its build ID is made a hash of fph without its
# debug information, which is the same from any builder.
add_custom_command(TARGET fph POST_BUILD
                   COMMAND ${CMAKE_COMMAND} -D EXECUTABLE=$<TARGET_FILE:fph>
                           -D OBJCOPY=${CMAKE_OBJCOPY} -D READELF=${CMAKE_READELF}
                           -P ${CMAKE_CURRENT_LIST_DIR}/build_id.cmake
                   VERBATIM)
# The notices of what zig links into fph, in licenses/.
include(${PROJECT_SOURCE_DIR}/packaging/linked_components.cmake)
linked_components(CANDIDATES musl libc++ libc++abi libunwind compiler_rt
                  NOTICES_IN ${CMAKE_BINARY_DIR}/licenses PACKAGED)

set(CPACK_GENERATOR TGZ)
set(CPACK_PACKAGE_FILE_NAME fph-${PROJECT_VERSION}-${CMAKE_SYSTEM_PROCESSOR}-linux)
