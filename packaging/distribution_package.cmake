# What the Linux distributions' packages share, for their platforms' install.cmake: the
# maintainer (FPH_PACKAGE_MAINTAINER), who also signs the changelogs; the long description, for
# a person choosing a package, under the summary line that project()'s DESCRIPTION gives; and
# the manual page, compressed.
# Rewritten only when the name changes, so that a new one remakes the changelogs that depend on
# this file.
set(fph_maintainer_file ${CMAKE_BINARY_DIR}/packaging/maintainer)
# cmake-lint knows no file(CONFIGURE).
# cmake-lint: disable=E1126
file(CONFIGURE OUTPUT ${fph_maintainer_file} CONTENT "${FPH_PACKAGE_MAINTAINER}\n")

set(CPACK_PACKAGE_DESCRIPTION_FILE ${PROJECT_SOURCE_DIR}/packaging/package-description.txt)

# Compressed with gzip -9n, as Debian asks and rpmbuild compresses manual pages too: no name or
# time stamp goes into the file, so the same page makes the same file. gzip replaces a copy of
# the page with it.
find_program(GZIP_EXECUTABLE gzip REQUIRED)
set(fph_compressed_manual_page ${CMAKE_BINARY_DIR}/packaging/fph.1.gz)
add_custom_command(
  OUTPUT ${fph_compressed_manual_page}
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/fph.1 ${CMAKE_BINARY_DIR}/packaging/fph.1
  COMMAND ${GZIP_EXECUTABLE} -9nf ${CMAKE_BINARY_DIR}/packaging/fph.1
  DEPENDS ${PROJECT_SOURCE_DIR}/fph.1
  COMMENT "Compressing the manual page"
  VERBATIM)
add_custom_target(compressed_manual_page ALL DEPENDS ${fph_compressed_manual_page})
