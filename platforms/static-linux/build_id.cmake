# Run once fph is linked (install.cmake): gives EXECUTABLE, linked with a SHA-1 build ID, the
# SHA-1 of itself without its debug information (OBJCOPY --strip-debug) and with the build ID's
# bytes zeroed, in place of the one the linker gave it, a hash of it all.
cmake_minimum_required(VERSION 3.25)

# Sets OUT to where the build ID's bytes start in the ELF file FILE: they are the description
# of the note in .note.gnu.build-id, after its three sizes and its name, "GNU" and its NUL.
function(build_id_offset file out)
  execute_process(COMMAND ${READELF} --section-headers --wide ${file}
                  OUTPUT_VARIABLE sections COMMAND_ERROR_IS_FATAL ANY)
  if(NOT sections MATCHES "[.]note[.]gnu[.]build-id +NOTE +[0-9a-f]+ ([0-9a-f]+) 0*24 ")
    message(FATAL_ERROR "${file} has no SHA-1 build ID")
  endif()
  math(EXPR offset "0x${CMAKE_MATCH_1} + 16")
  set(${out} ${offset} PARENT_SCOPE)
endfunction()

set(without_debug ${EXECUTABLE}.without-debug)
execute_process(COMMAND ${OBJCOPY} --strip-debug ${EXECUTABLE} ${without_debug}
                COMMAND_ERROR_IS_FATAL ANY)
build_id_offset(${without_debug} offset)
execute_process(COMMAND dd if=/dev/zero of=${without_debug} bs=1 seek=${offset} count=20
                        conv=notrunc status=none
                COMMAND_ERROR_IS_FATAL ANY)
file(SHA1 ${without_debug} build_id)
file(REMOVE ${without_debug})

# The 20 bytes, as printf's octal escapes.
set(escapes "")
foreach(index RANGE 0 38 2)
  string(SUBSTRING ${build_id} ${index} 2 byte)
  math(EXPR byte "0x${byte}")
  math(EXPR high "${byte} / 64")
  math(EXPR middle "${byte} / 8 % 8")
  math(EXPR low "${byte} % 8")
  string(APPEND escapes "\\${high}${middle}${low}")
endforeach()
build_id_offset(${EXECUTABLE} offset)
execute_process(COMMAND printf ${escapes}
                COMMAND dd of=${EXECUTABLE} bs=1 seek=${offset} conv=notrunc status=none
                COMMAND_ERROR_IS_FATAL ANY)
