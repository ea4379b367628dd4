# The test documents_list_every_target, run with cmake -P: the documents that list the targets
# in SOURCE_DIR list each of the table of targets, platforms/targets.json:
#   - README.md's list "Getting fph" names each package that ships, by its file name with
#     VERSION (and ARCH) as the table has them, with its line for players and, in backquotes,
#     each name that `uname -m` gives its processor;
#   - docs/packaging.md's table "Systems built and tested" has a row for each target, naming
#     its preset in backquotes and, where its tests run under an emulator, the emulator's
#     command.
# The players' READMEs list the packages from the table themselves (packaging/players_readme.cmake).

file(READ ${SOURCE_DIR}/platforms/targets.json targets)
set(failures "")

# Sets OUTPUT to DOCUMENT's section that starts with the line HEADING, up to the next heading
# of its level.
function(section document heading output)
  file(READ ${SOURCE_DIR}/${document} text)
  string(FIND "${text}" "\n${heading}\n" start)
  if(start EQUAL -1)
    message(FATAL_ERROR "${document} has no section '${heading}'")
  endif()
  string(SUBSTRING "${text}" ${start} -1 text)
  string(LENGTH "${heading}" heading_length)
  math(EXPR after_heading "${heading_length} + 2")
  string(SUBSTRING "${text}" ${after_heading} -1 text)
  string(FIND "${text}" "\n## " end)
  string(SUBSTRING "${text}" 0 ${end} text)
  set(${output} "${text}" PARENT_SCOPE)
endfunction()
section(README.md "## Getting fph" getting_fph)
section(docs/packaging.md "## Systems built and tested" systems)
# Markdown's lines are joined with blanks, so that a name or a line broken over two is found.
string(REGEX REPLACE "\n  *" " " getting_fph "${getting_fph}")
string(REGEX MATCHALL "\n[|][^\n]*" system_rows "${systems}")

# Tells, among the failures, that LIST lacks PRESET's WHAT.
function(lacks list preset what)
  set(failures ${failures} "${list} lacks ${preset}'s ${what}" PARENT_SCOPE)
endfunction()
# cmake-lint takes foreach(RANGE)'s bound for a missing argument.
# cmake-lint: disable=E1120

string(JSON count LENGTH "${targets}")
math(EXPR last "${count} - 1")
foreach(index RANGE ${last})
  string(JSON preset GET "${targets}" ${index} preset)
  string(JSON ships GET "${targets}" ${index} ships)
  if(ships)
    string(JSON package GET "${targets}" ${index} package)
    string(JSON for_players GET "${targets}" ${index} for_players)
    foreach(told IN ITEMS "${package}" "${for_players}")
      string(FIND "${getting_fph}" "${told}" found)
      if(found EQUAL -1)
        lacks("README.md's list \"Getting fph\"" ${preset} "${told}")
      endif()
    endforeach()
    string(JSON names ERROR_VARIABLE no_names GET "${targets}" ${index} uname_m)
    if(NOT no_names)
      string(JSON name_count LENGTH "${names}")
      math(EXPR last_name "${name_count} - 1")
      foreach(name_index RANGE ${last_name})
        string(JSON name GET "${names}" ${name_index})
        string(FIND "${getting_fph}" "`${name}`" found)
        if(found EQUAL -1)
          lacks("README.md's list \"Getting fph\"" ${preset} "`uname -m` name `${name}`")
        endif()
      endforeach()
    endif()
  endif()

  set(row "")
  foreach(system_row IN LISTS system_rows)
    string(FIND "${system_row}" "`${preset}`" found)
    if(NOT found EQUAL -1)
      set(row "${system_row}")
    endif()
  endforeach()
  if(NOT row)
    lacks("docs/packaging.md's table \"Systems built and tested\"" ${preset} "row, `${preset}`")
    continue()
  endif()
  string(JSON emulator ERROR_VARIABLE native GET "${targets}" ${index} emulator)
  if(NOT native)
    string(JSON emulator_length LENGTH "${emulator}")
    math(EXPR last_word "${emulator_length} - 1")
    set(command "")
    foreach(word_index RANGE ${last_word})
      string(JSON word GET "${emulator}" ${word_index})
      list(APPEND command "${word}")
    endforeach()
    list(JOIN command " " command)
    string(FIND "${row}" "`${command}`" found)
    if(found EQUAL -1)
      lacks("docs/packaging.md's table \"Systems built and tested\"" ${preset}
            "emulator, `${command}`")
    endif()
  endif()
endforeach()

if(failures)
  list(JOIN failures "\n  " told)
  message(FATAL_ERROR "The documents must list each target of platforms/targets.json, but\n  "
                      "${told}")
endif()
