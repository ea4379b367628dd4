# Makes the documents a Debian package carries from the project's own, in OUTPUT_DIR:
#   copyright     LICENSE in Debian's machine-readable copyright format,
#   changelog.gz  CHANGELOG.md as a Debian changelog, one entry per version,
#   fph.1.gz      the manual page.
# The last two are compressed as Debian asks, with gzip -9n: no name or time stamp goes into
# them, so the same sources make the same files. Run with cmake -P, given SOURCE_DIR,
# OUTPUT_DIR, GZIP (the gzip program) and MAINTAINER (who signs the changelog entries).

# The Debian form of a date: "Tue, 22 Dec 2026 00:00:00 +0000". Debian's tools check the day
# of the week, so it is computed, by Sakamoto's method.
function(debian_date iso_date out)
  string(REGEX MATCH "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$" matched "${iso_date}")
  if(NOT matched)
    message(FATAL_ERROR "CHANGELOG.md: '${iso_date}' is not a date like 2026-12-22")
  endif()
  math(EXPR year "${CMAKE_MATCH_1}")
  math(EXPR month "${CMAKE_MATCH_2}")
  math(EXPR day "${CMAKE_MATCH_3}")
  set(month_offsets 0 3 2 5 0 3 5 1 4 6 2 4)
  math(EXPR month_index "${month} - 1")
  list(GET month_offsets ${month_index} month_offset)
  if(month LESS 3)
    math(EXPR year "${year} - 1")
  endif()
  math(EXPR weekday "(${year} + ${year} / 4 - ${year} / 100 + ${year} / 400 + ${month_offset} + ${day}) % 7")
  set(weekday_names Sun Mon Tue Wed Thu Fri Sat)
  set(month_names Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(GET weekday_names ${weekday} weekday_name)
  list(GET month_names ${month_index} month_name)
  set(${out} "${weekday_name}, ${CMAKE_MATCH_3} ${month_name} ${CMAKE_MATCH_1} 00:00:00 +0000" PARENT_SCOPE)
endfunction()

# Each "## VERSION - DATE" section of CHANGELOG.md becomes an entry; its list items become the
# entry's starred items, their continuation lines stay under them.
function(write_debian_changelog markdown debian_changelog)
  file(STRINGS ${markdown} lines)
  set(text "")
  set(trailer "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^## ([^ ]+) - (.+)$")
      set(version "${CMAKE_MATCH_1}")
      debian_date("${CMAKE_MATCH_2}" date)
      string(APPEND text "${trailer}fph (${version}) unstable; urgency=medium\n\n")
      set(trailer "\n -- ${MAINTAINER}  ${date}\n\n")
    elseif(trailer STREQUAL "")
      # The heading and the words before the first version.
    elseif(line MATCHES "^- (.*)$")
      string(APPEND text "  * ${CMAKE_MATCH_1}\n")
    elseif(line MATCHES "^  (.*)$")
      string(APPEND text "    ${CMAKE_MATCH_1}\n")
    elseif(NOT line STREQUAL "")
      message(FATAL_ERROR "CHANGELOG.md: a version's changes are list items, not '${line}'")
    endif()
  endforeach()
  string(REGEX REPLACE "\n\n$" "\n" trailer "${trailer}")
  file(WRITE ${debian_changelog} "${text}${trailer}")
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

function(gzip_for_debian source target)
  execute_process(COMMAND ${GZIP} -9n INPUT_FILE ${source} OUTPUT_FILE ${target}
                  COMMAND_ERROR_IS_FATAL ANY)
endfunction()

write_debian_copyright(${SOURCE_DIR}/LICENSE ${OUTPUT_DIR}/copyright)
write_debian_changelog(${SOURCE_DIR}/CHANGELOG.md ${OUTPUT_DIR}/changelog)
gzip_for_debian(${OUTPUT_DIR}/changelog ${OUTPUT_DIR}/changelog.gz)
gzip_for_debian(${SOURCE_DIR}/fph.1 ${OUTPUT_DIR}/fph.1.gz)
