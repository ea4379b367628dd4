# CHANGELOG.md as a package's changelog, for the scripts that make each distribution's package
# documents (include() it). Each "## VERSION - DATE" section is an entry, newest first as
# CHANGELOG.md has them; its list items become the entry's items, and their continuation lines
# stay under them. A first section "## Unreleased" holds changes that no released version has,
# so it is no entry: a package is of project()'s version, the newest released.

# Sets OUT_weekday, OUT_day, OUT_month and OUT_year to the parts of ISO_DATE as package tools
# write them: 2026-12-24 is Thu, 24, Dec and 2026. The tools check the day of the week, so it
# is computed, by Sakamoto's method.
function(changelog_date iso_date out)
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
  math(EXPR weekday
       "(${year} + ${year} / 4 - ${year} / 100 + ${year} / 400 + ${month_offset} + ${day}) % 7")
  set(weekday_names Sun Mon Tue Wed Thu Fri Sat)
  set(month_names Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(GET weekday_names ${weekday} weekday_name)
  list(GET month_names ${month_index} month_name)
  set(${out}_weekday "${weekday_name}" PARENT_SCOPE)
  set(${out}_day "${CMAKE_MATCH_3}" PARENT_SCOPE)
  set(${out}_month "${month_name}" PARENT_SCOPE)
  set(${out}_year "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

# Sets OUT to the hour, two digits, of the entry dated ISO_DATE, given the OLDER_DATES of the
# entries below it: how many of them have the same date.
function(entry_hour iso_date older_dates out)
  set(same_day_older 0)
  foreach(older_date IN LISTS older_dates)
    if(older_date STREQUAL iso_date)
      math(EXPR same_day_older "${same_day_older} + 1")
    endif()
  endforeach()
  if(same_day_older LESS 10)
    set(same_day_older "0${same_day_older}")
  endif()
  set(${out} "${same_day_older}" PARENT_SCOPE)
endfunction()

# Writes the changelog of MARKDOWN to OUTPUT in a package's form, given by the rest: each entry
# is OPENING, then its items, the first line of each after ITEM and each continuation line after
# CONTINUATION, then CLOSING; an empty line separates two entries. OPENING and CLOSING are
# configured with @version@, and @weekday@, @day@, @month@ and @year@ of the date, from the
# entry's heading, @hour@, and with any other @VARIABLE@ the caller has set.
#
# CHANGELOG.md dates a version by its day alone, but Debian's tools want each entry later than
# the one before it, also when two versions came out on one day. So @hour@, two digits, counts
# the older versions of the same day: 00 for a day's first, 01 for its second.
function(write_changelog markdown output opening closing item continuation)
  file(STRINGS ${markdown} lines)
  set(dates "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^## [^ ]+ - (.+)$")
      list(APPEND dates "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  set(text "")
  set(entry_closing "")
  set(in_unreleased FALSE)
  foreach(line IN LISTS lines)
    if(line STREQUAL "## Unreleased" AND text STREQUAL "" AND NOT in_unreleased)
      set(in_unreleased TRUE)
    elseif(line MATCHES "^## ([^ ]+) - (.+)$")
      set(in_unreleased FALSE)
      set(version "${CMAKE_MATCH_1}")
      set(iso_date "${CMAKE_MATCH_2}")
      changelog_date("${iso_date}" date)
      foreach(part weekday day month year)
        set(${part} "${date_${part}}")
      endforeach()
      # This entry's date is the first of those left; the rest are the older entries'.
      list(POP_FRONT dates)
      entry_hour(${iso_date} "${dates}" hour)
      if(NOT text STREQUAL "")
        string(APPEND text "${entry_closing}\n")
      endif()
      string(CONFIGURE "${opening}" entry_opening @ONLY)
      string(CONFIGURE "${closing}" entry_closing @ONLY)
      string(APPEND text "${entry_opening}")
    elseif(line STREQUAL "## Unreleased")
      message(FATAL_ERROR "CHANGELOG.md: '## Unreleased' is the first heading or none")
    elseif(line MATCHES "^## ")
      message(FATAL_ERROR "CHANGELOG.md: '${line}' is not '## VERSION - DATE'")
    elseif(text STREQUAL "" OR in_unreleased)
      # The heading and the words before the first version, or the changes not released yet.
    elseif(line MATCHES "^- (.*)$")
      string(APPEND text "${item}${CMAKE_MATCH_1}\n")
    elseif(line MATCHES "^  (.*)$")
      string(APPEND text "${continuation}${CMAKE_MATCH_1}\n")
    elseif(NOT line STREQUAL "")
      message(FATAL_ERROR "CHANGELOG.md: a version's changes are list items, not '${line}'")
    endif()
  endforeach()
  file(WRITE ${output} "${text}${entry_closing}")
endfunction()
