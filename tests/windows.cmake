# The Windows tests: fph.exe is started by name from the folder the tests run in, which is its
# own.
set(started_fph $<TARGET_FILE_NAME:fph>)
set(end_to_end_discovery WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
