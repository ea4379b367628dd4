# The Windows tests: fph.exe is started by name from the folder the tests run in, which is its
# own.
target_compile_definitions(end_to_end_tests PRIVATE FPH_EXECUTABLE="$<TARGET_FILE_NAME:fph>")
set(end_to_end_discovery WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
