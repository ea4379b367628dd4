# Checks the test documents_name_the_version (CHECK) on source trees of its own, in FOLDER: a
# changelog whose first heading is "## Unreleased" passes while every versioned name stays
# project()'s, and fails where "## Unreleased" stands lower or a name is of another version.
#   cmake -D CHECK=documents_name_the_version.cmake -D FOLDER=DIR \
#         -P documents_name_the_version_check.cmake

# Runs CHECK on a tree of CHANGELOG_TEXT, a manual page of version 1.5.0 and a README that names
# fph_1.5.0_amd64.deb, for project() version VERSION; sets OUT_status and OUT_errors.
function(check_tree changelog_text version out)
  file(REMOVE_RECURSE ${FOLDER})
  file(MAKE_DIRECTORY ${FOLDER}/docs)
  file(WRITE ${FOLDER}/CHANGELOG.md "# Changelog\n\n${changelog_text}")
  file(WRITE ${FOLDER}/fph.1 ".TH FPH 1 2026-12-30 \"fph 1.5.0\" \"User Commands\"\n")
  file(WRITE ${FOLDER}/README.md "Install build/fph_1.5.0_amd64.deb.\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -D SOURCE_DIR=${FOLDER} -D PROJECT_VERSION=${version}
                          -P ${CHECK}
                  RESULT_VARIABLE status ERROR_VARIABLE errors)
  set(${out}_status "${status}" PARENT_SCOPE)
  set(${out}_errors "${errors}" PARENT_SCOPE)
endfunction()

set(released "## 1.5.0 - 2026-12-30\n\n- A change.\n")
set(unreleased "## Unreleased\n\n- A change since.\n")
set(failures "")

check_tree("${unreleased}\n${released}" 1.5.0 between_releases)
if(NOT between_releases_status EQUAL 0)
  string(APPEND failures "'## Unreleased' above 1.5.0's heading was refused:\n"
                         "${between_releases_errors}")
endif()

# Each tree that must fail, by its changelog and project()'s version, and the words its
# failure must hold.
set(changelogs "${released}\n${unreleased}" "${unreleased}\n${released}")
set(versions 1.5.0 1.6.0)
set(told "CHANGELOG.md has '## Unreleased' below its first heading"
         "README.md names fph_1.5.0")
foreach(changelog version words IN ZIP_LISTS changelogs versions told)
  check_tree("${changelog}" ${version} refused)
  string(FIND "${refused_errors}" "${words}" words_at)
  if(refused_status EQUAL 0 OR words_at EQUAL -1)
    string(APPEND failures "for version ${version}, the changelog\n${changelog}made status "
                           "${refused_status} and '${refused_errors}', not '${words}'\n")
  endif()
endforeach()

if(NOT failures STREQUAL "")
  message(FATAL_ERROR "${failures}")
endif()
