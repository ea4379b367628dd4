# 32-bit Windows, the platform fph was first made for. Tests and their discovery run under
# Wine, whose 32-bit half runs them in the same prefix as 64-bit programs.
set(CMAKE_SYSTEM_PROCESSOR i686)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
