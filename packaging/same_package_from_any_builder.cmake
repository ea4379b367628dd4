# Run by CPack on each package it has made (CPACK_POST_BUILD_SCRIPTS), before the package is
# copied out and its checksum written: what CPack takes from the file system that builds it is
# set here as every builder has it, so that any builder makes the same bytes.
#
# An archive (a tarball, a zip) lists its entries in the order that the file system listed
# the staged folder in, which another file system gives otherwise, and names the builder's
# account as their owner, which CPack has no setting for. The archive is made again from the
# staged files in sorted order, owned by no one: a tarball by GNU tar, its entries owned by
# uid and gid 0 with no user or group names, and a zip by Info-ZIP's zip -X, whose entries
# carry no UID/GID (or time) extra fields. Each file is dated by SOURCE_DATE_EPOCH, where it is
# set, as CPack dates them. It lists the files alone: the folders that hold them are made as
# they are unpacked, and an entry for a folder would bring its files in the file system's
# order again.
#
# A .deb is an ar archive whose members' modes are those that the builder's umask gave the
# files that CPack wrote them from: each member's mode is made that of a file any builder
# writes, 0644, in the member's header, where it is an octal number in 8 columns at column 40.
cmake_minimum_required(VERSION 3.25)

# Makes ARCHIVE again, a tarball (tar.gz) or a zip, from the staged files in sorted order.
function(make_archive_in_sorted_order archive)
  file(GLOB_RECURSE files RELATIVE ${CPACK_TOPLEVEL_DIRECTORY} ${CPACK_TEMPORARY_DIRECTORY}/*)
  list(SORT files)
  list(JOIN files "\n" file_list)
  set(file_list_file ${CPACK_TOPLEVEL_DIRECTORY}/sorted-files)
  file(WRITE ${file_list_file} "${file_list}\n")
  file(REMOVE ${archive})
  if(DEFINED ENV{SOURCE_DATE_EPOCH})
    execute_process(COMMAND touch --no-dereference --date=@$ENV{SOURCE_DATE_EPOCH} ${files}
                    WORKING_DIRECTORY ${CPACK_TOPLEVEL_DIRECTORY} COMMAND_ERROR_IS_FATAL ANY)
  endif()
  if(archive MATCHES "[.]zip$")
    find_program(zip zip NO_CACHE REQUIRED)
    # A zip's entries are dated in the builder's time zone, so they are dated in UTC.
    execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC0 ${zip} -X -D -q ${archive} -@
                    INPUT_FILE ${file_list_file}
                    WORKING_DIRECTORY ${CPACK_TOPLEVEL_DIRECTORY} COMMAND_ERROR_IS_FATAL ANY)
  else()
    find_program(tar NAMES gtar tar NO_CACHE REQUIRED)
    find_program(gzip gzip NO_CACHE REQUIRED)
    # gzip -n writes no name or time stamp into the tarball.
    execute_process(COMMAND ${tar} --create --format=ustar --owner=0 --group=0 --numeric-owner
                            --no-recursion --files-from=${file_list_file}
                    COMMAND ${gzip} -9n
                    OUTPUT_FILE ${archive}
                    WORKING_DIRECTORY ${CPACK_TOPLEVEL_DIRECTORY} COMMAND_ERROR_IS_FATAL ANY)
  endif()
endfunction()

# Gives each member of the .deb DEB the mode 0644 in its header.
function(give_deb_members_one_mode deb)
  file(SIZE ${deb} deb_size)
  set(mode_file ${CPACK_TOPLEVEL_DIRECTORY}/member-mode)
  file(WRITE ${mode_file} "100644  ")
  # The archive's signature, "!<arch>\n", comes before the first member's header.
  set(header 8)
  while(header LESS deb_size)
    math(EXPR mode_column "${header} + 40")
    math(EXPR size_column "${header} + 48")
    file(READ ${deb} member_size OFFSET ${size_column} LIMIT 10)
    string(STRIP "${member_size}" member_size)
    execute_process(COMMAND dd of=${deb} bs=1 seek=${mode_column} conv=notrunc status=none
                    INPUT_FILE ${mode_file} COMMAND_ERROR_IS_FATAL ANY)
    # Each member's data is padded to an even size.
    math(EXPR header "${header} + 60 + ${member_size} + ${member_size} % 2")
  endwhile()
endfunction()

foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(package MATCHES "[.](tar[.]gz|zip)$")
    make_archive_in_sorted_order(${package})
  elseif(package MATCHES "[.]deb$")
    give_deb_members_one_mode(${package})
  endif()
endforeach()
