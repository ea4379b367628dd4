# The .deb's changelog maker, on a changelog of the test's own.
add_test(NAME debian_changelog_from_the_changelog
         COMMAND ${CMAKE_COMMAND} -D MAKER=${CMAKE_CURRENT_LIST_DIR}/debian_documents.cmake
                 -D FOLDER=${CMAKE_BINARY_DIR}/debian_changelog -D GZIP=${GZIP_EXECUTABLE}
                 -P ${CMAKE_CURRENT_LIST_DIR}/debian_changelog_check.cmake)
set_tests_properties(debian_changelog_from_the_changelog PROPERTIES LABELS unit)
