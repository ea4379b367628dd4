# Run once fph is linked (linked_components.cmake): writes OUTPUT, the components of CANDIDATES
# whose symbols EXECUTABLE has, each with its version, licence, how it is linked and the names
# of its notices; with NOTICES_IN, makes that folder hold those notices and nothing else, with
# NEWLINE_STYLE's line ends. The symbols are those NM lists or, for a WebAssembly module, which
# has no symbol table once linked, the function names of its name section, which OBJCOPY
# copies out.
cmake_minimum_required(VERSION 3.25)
# cmake-lint takes string(JSON ... LENGTH) for a string(LENGTH) with a keyword given twice, and
# string(JSON ... GET) for a string(GET) without its arguments.
# cmake-lint: disable=E1120,E1122

if(OBJCOPY)
  set(name_section ${OUTPUT}.names)
  execute_process(COMMAND ${OBJCOPY} --dump-section name=${name_section} ${EXECUTABLE}
                          ${name_section}.module
                  COMMAND_ERROR_IS_FATAL ANY)
  # Each name follows its index and length, which a name's own characters may follow.
  file(STRINGS ${name_section} symbols)
  file(REMOVE ${name_section} ${name_section}.module)
else()
  execute_process(COMMAND ${NM} ${EXECUTABLE} OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)
  # One symbol a line, as nm names it, after its address and kind.
  string(REGEX REPLACE "(^|\n)[^\n]* " "\\1" symbols "${symbols}")
  string(REPLACE ";" "" symbols "${symbols}")
  string(REPLACE "\n" ";" symbols "${symbols}")
endif()
# A bracket in a list's element joins it with those after it, and no component's symbols are
# told by one: demangled names hold them ([abi:v160001]).
string(REGEX REPLACE "[][]" "_" symbols "${symbols}")

file(READ ${CANDIDATES} candidates)
if(NOTICES_IN)
  file(REMOVE_RECURSE ${NOTICES_IN})
  file(MAKE_DIRECTORY ${NOTICES_IN})
endif()
set(found "[]")
string(JSON last LENGTH "${candidates}")
math(EXPR last "${last} - 1")
foreach(index RANGE ${last})
  string(JSON candidate GET "${candidates}" ${index})
  string(JSON pattern GET "${candidate}" symbols)
  set(matching ${symbols})
  list(FILTER matching INCLUDE REGEX "${pattern}")
  if(NOT matching)
    continue()
  endif()
  string(JSON notices GET "${candidate}" notices)
  set(notice_names "[]")
  string(JSON notice_count LENGTH "${notices}")
  if(notice_count GREATER 0)
    math(EXPR last_notice "${notice_count} - 1")
    foreach(notice_index RANGE ${last_notice})
      string(JSON source GET "${notices}" ${notice_index} source)
      string(JSON name GET "${notices}" ${notice_index} name)
      file(READ ${source} text)
      if(NEWLINE_STYLE STREQUAL "CRLF")
        string(REPLACE "\n" "\r\n" text "${text}")
      endif()
      file(WRITE ${NOTICES_IN}/${name} "${text}")
      string(JSON notice_names SET "${notice_names}" ${notice_index} "\"${name}\"")
    endforeach()
  endif()
  string(JSON component REMOVE "${candidate}" symbols)
  string(JSON component SET "${component}" notices "${notice_names}")
  string(JSON length LENGTH "${found}")
  string(JSON found SET "${found}" ${length} "${component}")
endforeach()
# fph links a C library at least: none found means that its symbols are gone (stripped by the
# link) or that the candidates' are wrong.
if(found STREQUAL "[]")
  message(FATAL_ERROR "${EXECUTABLE} has the symbols of none of the components that "
                      "${CANDIDATES} names")
endif()
file(WRITE ${OUTPUT} "${found}\n")
