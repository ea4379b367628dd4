# Makes the documents a Debian package carries from the project's own, in OUTPUT_DIR:
#   copyright     LICENSE in Debian's machine-readable copyright format,
#   changelog.gz  CHANGELOG.md as a Debian changelog, one entry per version.
# The changelog is compressed as Debian asks, with gzip -9n: no name or time stamp goes into
# it, so the same sources make the same file. Run with cmake -P, given SOURCE_DIR,
# OUTPUT_DIR, GZIP (the gzip program) and MAINTAINER (who signs the changelog entries).

cmake_minimum_required(VERSION 3.25)
include(${SOURCE_DIR}/packaging/changelog.cmake)

# A Debian changelog entry: its heading, its starred items, and the maintainer's line with the
# date in Debian's form, "Tue, 22 Dec 2026 00:00:00 +0000", at the hour that tells the day's
# versions apart.
function(write_debian_changelog markdown debian_changelog)
  write_changelog(${markdown} ${debian_changelog} "fph (@version@) unstable; urgency=medium\n\n"
    "\n -- @MAINTAINER@  @weekday@, @day@ @month@ @year@ @hour@:00:00 +0000\n" "  * " "    ")
endfunction()

# The licence's copyright line gives the Copyright field, and the text after it the licence,
# under the name Debian gives the MIT licence.
function(write_debian_copyright licence copyright)
  file(STRINGS ${licence} lines)
  set(body "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^Copyright \\(c\\) (.+)$")
      set(holders "${CMAKE_MATCH_1}")
    elseif(DEFINED holders)
      if(line STREQUAL "")
        string(APPEND body " .\n")
      else()
        string(APPEND body " ${line}\n")
      endif()
    endif()
  endforeach()
  # The copyright line is followed by an empty one, which opens no paragraph of the licence.
  string(REGEX REPLACE "^ \\.\n" "" body "${body}")
  file(WRITE ${copyright}
    "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
    "Upstream-Name: fph\n"
    "\n"
    "Files: *\n"
    "Copyright: ${holders}\n"
    "License: Expat\n"
    "${body}")
endfunction()

write_debian_copyright(${SOURCE_DIR}/LICENSE ${OUTPUT_DIR}/copyright)
write_debian_changelog(${SOURCE_DIR}/CHANGELOG.md ${OUTPUT_DIR}/changelog)
execute_process(COMMAND ${GZIP} -9n INPUT_FILE ${OUTPUT_DIR}/changelog
                OUTPUT_FILE ${OUTPUT_DIR}/changelog.gz COMMAND_ERROR_IS_FATAL ANY)
