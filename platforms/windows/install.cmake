# fph.exe's version resource and manifest, compiled by the resource compiler. The version is
# the project's, the copyright the licence's.
enable_language(RC)
file(STRINGS LICENSE fph_copyright REGEX "^Copyright ")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS LICENSE)
configure_file(${CMAKE_CURRENT_LIST_DIR}/fph.rc.in fph.rc @ONLY)
target_sources(fph PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/fph.rc)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/fph.rc
                            PROPERTIES OBJECT_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/fph.exe.manifest)

# Installed as the zip holds it: everything in one folder. For the player, the players' README
# (README.in and what it shares with the other platforms') and the licence as text files that
# Windows opens with a double-click, with its CRLF line ends, made from their sources.
include(${PROJECT_SOURCE_DIR}/packaging/players_readme.cmake)
install(TARGETS fph RUNTIME DESTINATION .)
make_players_readme(${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_BINARY_DIR}/README.txt CRLF)
configure_file(LICENSE LICENSE.txt @ONLY NEWLINE_STYLE CRLF)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/README.txt ${CMAKE_CURRENT_BINARY_DIR}/LICENSE.txt
        DESTINATION .)
# The notices of what MinGW-w64 links into fph.exe, in licenses/, as text files too.
include(${PROJECT_SOURCE_DIR}/packaging/linked_components.cmake)
linked_components(CANDIDATES mingw-w64-crt winpthreads libgcc
                  NOTICES_IN ${CMAKE_BINARY_DIR}/licenses NEWLINE_STYLE CRLF PACKAGED)

set(CPACK_GENERATOR ZIP)
