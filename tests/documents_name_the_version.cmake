# The test documents_name_the_version, run with cmake -P: the version that project() gives,
# PROJECT_VERSION, is the one that the documents in SOURCE_DIR name wherever they name the
# current version, so that a new version cannot leave one of them behind.
#
# - CHANGELOG.md's newest version heading, "## VERSION - DATE", is this version's. Above it,
#   as its first heading only, CHANGELOG.md may have "## Unreleased": the changes made since,
#   which no version has yet, so project() keeps the last released version until a release;
# - the manual page's .TH line, '.TH FPH 1 DATE "fph VERSION" ...', names this version and
#   that heading's date;
# - every package that README.md and docs/ name by a version (fph_1.3.0_amd64.deb,
#   fph-1.3.0-x86_64-linux.tar.gz) is this version's.
# The players' READMEs and the packages are made from project()'s version themselves.

set(failures "")

file(STRINGS ${SOURCE_DIR}/CHANGELOG.md headings REGEX "^## ")
list(FIND headings "## Unreleased" unreleased_at)
if(unreleased_at EQUAL 0)
  list(POP_FRONT headings)
  list(FIND headings "## Unreleased" unreleased_at)
endif()
if(NOT unreleased_at EQUAL -1)
  list(APPEND failures "CHANGELOG.md has '## Unreleased' below its first heading")
endif()
set(newest "")
if(headings)
  list(GET headings 0 newest)
endif()
if(newest MATCHES "^## ([^ ]+) - ([0-9-]+)$")
  set(changelog_version "${CMAKE_MATCH_1}")
  set(changelog_date "${CMAKE_MATCH_2}")
  if(NOT changelog_version STREQUAL PROJECT_VERSION)
    list(APPEND failures "CHANGELOG.md's newest version is ${changelog_version}")
  endif()
else()
  list(APPEND failures
       "CHANGELOG.md's newest version heading is not '## VERSION - DATE': '${newest}'")
endif()

file(STRINGS ${SOURCE_DIR}/fph.1 title REGEX "^\\.TH ")
if(title MATCHES "^\\.TH FPH 1 ([^ ]+) \"fph ([^\"]+)\"")
  if(NOT CMAKE_MATCH_2 STREQUAL PROJECT_VERSION)
    list(APPEND failures "fph.1's .TH names version ${CMAKE_MATCH_2}")
  endif()
  if(NOT CMAKE_MATCH_1 STREQUAL "${changelog_date}")
    list(APPEND failures
         "fph.1's .TH is dated ${CMAKE_MATCH_1}, CHANGELOG.md's newest heading ${changelog_date}")
  endif()
else()
  list(APPEND failures "fph.1 has no '.TH FPH 1 DATE \"fph VERSION\"' line: '${title}'")
endif()

file(GLOB documents ${SOURCE_DIR}/README.md ${SOURCE_DIR}/docs/*.md)
foreach(document IN LISTS documents)
  file(READ ${document} text)
  string(REGEX MATCHALL "fph[-_][0-9]+[.][0-9]+[.][0-9]+" versioned_names "${text}")
  list(REMOVE_DUPLICATES versioned_names)
  foreach(name IN LISTS versioned_names)
    string(REGEX REPLACE "^fph[-_]" "" version "${name}")
    if(NOT version STREQUAL PROJECT_VERSION)
      list(APPEND failures "${document} names ${name}")
    endif()
  endforeach()
endforeach()

if(failures)
  list(JOIN failures "\n  " told)
  message(FATAL_ERROR "project() gives version ${PROJECT_VERSION}, but\n  ${told}")
endif()
