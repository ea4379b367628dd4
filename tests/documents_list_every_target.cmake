# The test documents_list_every_target, run with cmake -P: the documents in SOURCE_DIR that list
# the targets list each of the table of targets, platforms/targets.json:
#   - README.md's list "Getting fph" names each package that ships by its file name, as the
#     table has it (VERSION, ARCH), its line for players and, in backquotes, each name that
#     `uname -m` gives its processor;
#   - docs/packaging.md's table "Systems built and tested" has a row for each target that names
#     its preset in backquotes and, where its tests run under an emulator, the emulator's command.
# The players' READMEs list the packages from the table themselves (packaging/players_readme.cmake).
include(${SOURCE_DIR}/packaging/targets.cmake)

# Sets OUTPUT to DOCUMENT's section under the line HEADING, up to the next heading of its level.
function(section document heading output)
  file(READ ${SOURCE_DIR}/${document} text)
  string(FIND "${text}" "\n${heading}\n" start)
  if(start EQUAL -1)
    message(FATAL_ERROR "${document} has no section '${heading}'")
  endif()
  string(SUBSTRING "${text}" ${start} -1 text)
  string(REPLACE "\n${heading}\n" "" text "${text}")
  string(REGEX REPLACE "\n## .*" "" text "${text}")
  set(${output} "${text}" PARENT_SCOPE)
endfunction()
section(README.md "## Getting fph" getting_fph)
# Markdown's lines joined, so that a name or a line broken over two is found.
string(REGEX REPLACE "\n  *" " " getting_fph "${getting_fph}")
section(docs/packaging.md "## Systems built and tested" systems)
string(REGEX MATCHALL "\n[|][^\n]*" system_rows "${systems}")

set(failures "")
# Tells, among the failures, that LIST lacks PRESET's TOLD unless TEXT holds it.
function(must_tell list text preset told)
  string(FIND "${text}" "${told}" found)
  if(found EQUAL -1)
    set(failures ${failures} "${list} lacks ${preset}'s ${told}" PARENT_SCOPE)
  endif()
endfunction()
set(readme_list "README.md's list \"Getting fph\"")
set(systems_table "docs/packaging.md's table \"Systems built and tested\"")

read_targets(targets)
foreach(target IN LISTS targets)
  string(JSON preset GET "${target}" preset)
  string(JSON ships GET "${target}" ships)
  if(ships)
    string(JSON package GET "${target}" package)
    string(JSON for_players GET "${target}" for_players)
    target_list("${target}" uname_m names)
    list(TRANSFORM names REPLACE ".+" "`\\0`")
    foreach(told IN LISTS package for_players names)
      must_tell("${readme_list}" "${getting_fph}" ${preset} "${told}")
    endforeach()
  endif()
  set(row "")
  foreach(system_row IN LISTS system_rows)
    string(FIND "${system_row}" "`${preset}`" found)
    if(NOT found EQUAL -1)
      set(row "${system_row}")
    endif()
  endforeach()
  must_tell("${systems_table}" "${row}" ${preset} "`${preset}`")
  target_list("${target}" emulator emulator)
  if(row AND emulator)
    list(JOIN emulator " " emulator)
    must_tell("${systems_table}" "${row}" ${preset} "`${emulator}`")
  endif()
endforeach()

if(failures)
  list(JOIN failures "\n  " told)
  message(FATAL_ERROR "The documents must list each target of platforms/targets.json, but\n  "
                      "${told}")
endif()
