# Windows, built with MinGW-w64: the C runtime's calls. fph.exe and the tests are linked
# statically, so that each needs nothing but the system's own DLLs.
set(fph_system windows)
add_link_options(-static)
