# Installed as the tarball holds it, for the player who downloads it: everything in one folder,
# fph with its manual page, a short README and the licence. The tarball is named for the
# processor, fph-VERSION-ARCH-linux.tar.gz, and holds one folder of the same name.
install(TARGETS fph RUNTIME DESTINATION .)
configure_file(${CMAKE_CURRENT_LIST_DIR}/README README @ONLY NEWLINE_STYLE LF)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/README fph.1 LICENSE DESTINATION .)

set(CPACK_GENERATOR TGZ)
set(CPACK_PACKAGE_FILE_NAME fph-${PROJECT_VERSION}-${CMAKE_SYSTEM_PROCESSOR}-linux)
