# Installed as the tarball holds it, for the player who downloads it: everything in one folder,
# fph with its manual page, the players' README (README.in and what it shares with the other
# platforms') and the licence. The tarball is named for the processor,
# fph-VERSION-ARCH-linux.tar.gz, and holds one folder of the same name.
include(${PROJECT_SOURCE_DIR}/packaging/players_readme.cmake)
install(TARGETS fph RUNTIME DESTINATION .)
make_players_readme(${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_BINARY_DIR}/README LF)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/README fph.1 LICENSE DESTINATION .)

set(CPACK_GENERATOR TGZ)
set(CPACK_PACKAGE_FILE_NAME fph-${PROJECT_VERSION}-${CMAKE_SYSTEM_PROCESSOR}-linux)
