# The .rpm's changelog maker, on changelogs of the test's own.
add_test(NAME rpm_changelog_from_the_changelog
         COMMAND ${CMAKE_COMMAND} -D MAKER=${CMAKE_CURRENT_LIST_DIR}/rpm_changelog.cmake
                 -D FOLDER=${CMAKE_BINARY_DIR}/rpm_changelog
                 -P ${CMAKE_CURRENT_LIST_DIR}/rpm_changelog_check.cmake)
set_tests_properties(rpm_changelog_from_the_changelog PROPERTIES LABELS unit)
