# Checks the .rpm's changelog maker on changelogs of its own: each entry in rpm's form, dated
# with the day of the week that rpm checks (across a new year, a leap day and the century
# rule), a % kept from rpmbuild's macros, the changes not released yet left out, and a
# changelog that is not entries refused with the reason.
#   cmake -D MAKER=rpm_changelog.cmake -D FOLDER=DIR -P rpm_changelog_check.cmake

# Runs the maker on the text of a CHANGELOG.md, in FOLDER; sets OUT_status, OUT_changelog and
# OUT_errors.
function(make_rpm_changelog markdown out)
  file(WRITE ${FOLDER}/CHANGELOG.md "${markdown}")
  file(REMOVE ${FOLDER}/changelog)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -D CHANGELOG=${FOLDER}/CHANGELOG.md -D OUTPUT=${FOLDER}/changelog
            "-DMAINTAINER=A Packager <packager@example.org>" -D RELEASE=2 -P ${MAKER}
    RESULT_VARIABLE status ERROR_VARIABLE errors)
  set(changelog "")
  if(EXISTS ${FOLDER}/changelog)
    file(READ ${FOLDER}/changelog changelog)
  endif()
  set(${out}_status "${status}" PARENT_SCOPE)
  set(${out}_changelog "${changelog}" PARENT_SCOPE)
  set(${out}_errors "${errors}" PARENT_SCOPE)
endfunction()

set(failures "")
make_rpm_changelog([[
# Changelog

Each version's changes, newest first.

## Unreleased

- A change that no package of 1.4.0 has,
  which its changelog leaves out.

## 1.4.0 - 2027-01-04

- The .rpm, 100% the same when made twice,
  from the same sources.
- A second change.

## 1.3.0 - 2026-12-31

- The last day of a year.

## 1.2.0 - 2024-02-29

- A leap day.

## 1.1.0 - 2000-03-01

- After the leap day of a century year.
]] made)
set(expected [[
* Mon Jan 04 2027 A Packager <packager@example.org> - 1.4.0-2
- The .rpm, 100%% the same when made twice,
  from the same sources.
- A second change.

* Thu Dec 31 2026 A Packager <packager@example.org> - 1.3.0-2
- The last day of a year.

* Thu Feb 29 2024 A Packager <packager@example.org> - 1.2.0-2
- A leap day.

* Wed Mar 01 2000 A Packager <packager@example.org> - 1.1.0-2
- After the leap day of a century year.
]])
if(NOT made_status EQUAL 0 OR NOT made_changelog STREQUAL expected)
  string(APPEND failures "a changelog of four versions and unreleased changes made status "
                         "${made_status}, ${made_errors}and\n${made_changelog}"
                         "instead of\n${expected}")
endif()

# Each changelog that is not entries, and the words its refusal must hold.
set(refused_changelogs
  "## 1.4.0 - 26 Dec 2027\n\n- A change.\n"
  "## 1.4.0 - 2027-01-04\n\nA paragraph.\n"
  "## 1.4.0 - 2027-01-04\n\n- A change.\n\n## Unreleased\n\n- A later one.\n"
  "## 1.4.0 - 2027-01-04\n\n- A change.\n\n## Older versions\n")
set(refusals "'26 Dec 2027' is not a date like 2026-12-22"
             "a version's changes are list items, not 'A paragraph.'"
             "'## Unreleased' is the first heading or none"
             "'## Older versions' is not '## VERSION - DATE'")
foreach(changelog refusal IN ZIP_LISTS refused_changelogs refusals)
  make_rpm_changelog("${changelog}" made)
  string(FIND "${made_errors}" "${refusal}" refusal_at)
  if(made_status EQUAL 0 OR refusal_at EQUAL -1)
    string(APPEND failures "the changelog\n${changelog}made status ${made_status} and "
                           "'${made_errors}', not the refusal '${refusal}'\n")
  endif()
endforeach()

if(NOT failures STREQUAL "")
  message(FATAL_ERROR "${failures}")
endif()
