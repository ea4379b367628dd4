# Checks that the table of presets in the developer's guide names every configure preset that
# is not hidden, in the presets file's order, with the folder it builds in: its own binaryDir,
# or the nearest one it inherits.
#   cmake -D PRESETS=CMakePresets.json -D GUIDE=docs/developing.md -P presets_table_check.cmake
file(READ "${PRESETS}" presets)
string(JSON preset_count LENGTH "${presets}" configurePresets)
math(EXPR last "${preset_count} - 1")
# cmake-lint takes foreach(RANGE)'s bound for a missing argument.
# cmake-lint: disable=E1120

# Sets OUTPUT to the binaryDir of the preset at INDEX, following what it inherits.
function(preset_folder index output)
  string(JSON folder ERROR_VARIABLE no_folder GET "${presets}" configurePresets ${index} binaryDir)
  if(no_folder)
    string(JSON parent GET "${presets}" configurePresets ${index} inherits)
    foreach(other RANGE ${last})
      string(JSON other_name GET "${presets}" configurePresets ${other} name)
      if(other_name STREQUAL parent)
        preset_folder(${other} folder)
      endif()
    endforeach()
  endif()
  set(${output} "${folder}" PARENT_SCOPE)
endfunction()

set(expected "")
foreach(index RANGE ${last})
  string(JSON hidden ERROR_VARIABLE shown GET "${presets}" configurePresets ${index} hidden)
  if(hidden)
    continue()
  endif()
  string(JSON name GET "${presets}" configurePresets ${index} name)
  preset_folder(${index} folder)
  string(REPLACE "\${sourceDir}/" "" folder "${folder}")
  string(REPLACE "\${presetName}" "${name}" folder "${folder}")
  string(APPEND expected "${name} ${folder}/\n")
endforeach()

file(STRINGS "${GUIDE}" rows REGEX "^\\| `[^`]+` \\| `[^`]+/` \\|")
set(listed "")
foreach(row IN LISTS rows)
  string(REGEX REPLACE "^\\| `([^`]+)` \\| `([^`]+/)` \\|.*$" "\\1 \\2" row "${row}")
  string(APPEND listed "${row}\n")
endforeach()
if(NOT listed STREQUAL expected)
  message(FATAL_ERROR
          "${GUIDE}'s table of presets lists\n${listed}but the presets are\n${expected}")
endif()
