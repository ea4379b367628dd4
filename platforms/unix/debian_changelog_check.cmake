# Checks the .deb's changelog maker, debian_documents.cmake, on a source tree of its own: each
# entry in Debian's form, two versions of one day an hour apart, and the changes not released
# yet, under CHANGELOG.md's first heading "## Unreleased", left out.
#   cmake -D MAKER=debian_documents.cmake -D FOLDER=DIR -D GZIP=gzip -P debian_changelog_check.cmake
file(REMOVE_RECURSE ${FOLDER})
file(MAKE_DIRECTORY ${FOLDER}/packaging ${FOLDER}/debian)
cmake_path(GET MAKER PARENT_PATH platform_dir)
file(COPY ${platform_dir}/../../packaging/changelog.cmake DESTINATION ${FOLDER}/packaging)
file(WRITE ${FOLDER}/LICENSE "MIT License\n\nCopyright (c) 2026 A Maker\n\nThe licence.\n")
file(WRITE ${FOLDER}/CHANGELOG.md [[
# Changelog

## Unreleased

- A change that no package of 1.4.0 has,
  which its changelog leaves out.

## 1.4.0 - 2026-12-25

- A change,
  told on two lines.

## 1.3.0 - 2026-12-25

- The same day's first version.
]])
execute_process(
  COMMAND ${CMAKE_COMMAND} -D SOURCE_DIR=${FOLDER} -D OUTPUT_DIR=${FOLDER}/debian
          -D GZIP=${GZIP} "-DMAINTAINER=A Packager <packager@example.org>" -P ${MAKER}
  RESULT_VARIABLE status ERROR_VARIABLE errors)
set(changelog "")
if(EXISTS ${FOLDER}/debian/changelog)
  file(READ ${FOLDER}/debian/changelog changelog)
endif()
set(expected [[
fph (1.4.0) unstable; urgency=medium

  * A change,
    told on two lines.

 -- A Packager <packager@example.org>  Fri, 25 Dec 2026 01:00:00 +0000

fph (1.3.0) unstable; urgency=medium

  * The same day's first version.

 -- A Packager <packager@example.org>  Fri, 25 Dec 2026 00:00:00 +0000
]])
if(NOT status EQUAL 0 OR NOT changelog STREQUAL expected)
  message(FATAL_ERROR "a changelog of two versions and unreleased changes made status "
                      "${status}, ${errors}and\n${changelog}instead of\n${expected}")
endif()
