# Installed as a console program: the executable in bin/, the manual page in share/man/man1
# and the documents in share/doc/fph, with those a Debian package carries. The package is a
# .deb, whose Depends dpkg-shlibdeps computes from the executable.
include(GNUInstallDirs)
# The maintainer, the long description, whose paragraphs CPack writes in the Description
# field's form, and the compressed manual page.
include(${PROJECT_SOURCE_DIR}/packaging/distribution_package.cmake)
# What is linked into fph on Linux, for the release's SBOM: the system's C library, and GCC's
# start files, whose notices the system's own packages carry.
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  include(${PROJECT_SOURCE_DIR}/packaging/linked_components.cmake)
  linked_components(CANDIDATES glibc libgcc)
endif()
set(debian_documents ${CMAKE_BINARY_DIR}/debian/copyright ${CMAKE_BINARY_DIR}/debian/changelog.gz)
add_custom_command(
  OUTPUT ${debian_documents}
  COMMAND ${CMAKE_COMMAND} -D SOURCE_DIR=${PROJECT_SOURCE_DIR}
          -D OUTPUT_DIR=${CMAKE_BINARY_DIR}/debian -D GZIP=${GZIP_EXECUTABLE}
          -D MAINTAINER=${FPH_PACKAGE_MAINTAINER}
          -P ${CMAKE_CURRENT_LIST_DIR}/debian_documents.cmake
  DEPENDS LICENSE CHANGELOG.md ${CMAKE_CURRENT_LIST_DIR}/debian_documents.cmake
          ${PROJECT_SOURCE_DIR}/packaging/changelog.cmake ${fph_maintainer_file}
  COMMENT "Making the Debian package's documents"
  VERBATIM)
add_custom_target(debian_documents ALL DEPENDS ${debian_documents})

install(TARGETS fph RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${fph_compressed_manual_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES README.md ${CMAKE_BINARY_DIR}/debian/copyright
              ${CMAKE_BINARY_DIR}/debian/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The licence's text is in copyright too, where a Debian package has it, so the package
# leaves this component out.
install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT licence)

set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGE_CONTACT "${FPH_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# One package of every component but the licence file.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL Unspecified)
