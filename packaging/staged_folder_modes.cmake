# Run by CPack once it has installed what a package holds into its staging folder
# (CPACK_PRE_BUILD_SCRIPTS): install() makes folders as mkdir does, which the builder's umask
# narrows, so each folder is made 0755 here, which a chmod is not narrowed from. Files have the
# modes that install() sets, 0644 or 0755, whatever the umask.
cmake_minimum_required(VERSION 3.25)

file(GLOB_RECURSE staged LIST_DIRECTORIES true ${CPACK_TOPLEVEL_DIRECTORY}/*)
foreach(path IN LISTS staged)
  if(IS_DIRECTORY ${path} AND NOT IS_SYMLINK ${path})
    # cmake-lint knows no file(CHMOD).
    # cmake-lint: disable=E1126
    file(CHMOD ${path} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
                                             GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  endif()
endforeach()
