# Installed as the tarball holds it, for the player who downloads it: everything in one folder,
# fph with its manual page, the players' README (README.in and what it shares with the other
# platforms'), the licence and the notices of what is linked into fph. The tarball is named
# for the processor, fph-VERSION-ARCH-linux.tar.gz, and holds one folder of the same name.
include(${PROJECT_SOURCE_DIR}/packaging/players_readme.cmake)
install(TARGETS fph RUNTIME DESTINATION .)
make_players_readme(${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_BINARY_DIR}/README LF)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/README fph.1 LICENSE DESTINATION .)
# The notices of what zig links into fph, in licenses/.
include(${PROJECT_SOURCE_DIR}/packaging/linked_components.cmake)
linked_components(CANDIDATES musl libc++ libc++abi libunwind compiler_rt
                  NOTICES_IN ${CMAKE_BINARY_DIR}/licenses PACKAGED)

set(CPACK_GENERATOR TGZ)
set(CPACK_PACKAGE_FILE_NAME fph-${PROJECT_VERSION}-${CMAKE_SYSTEM_PROCESSOR}-linux)
