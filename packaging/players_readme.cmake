# The README for players that a platform's package carries, made from two sources: the
# platform's own part, platforms/NAME/README.in (getting fph, checking the download,
# starting and stopping it, installing and removing it), and the part that every player's
# README shares, players-readme.txt beside this file (the numbers, the messages, the exit
# status). The platform's part places the shared one where its line @players_readme_shared@
# is. Both are configured with @ONLY, so @PROJECT_VERSION@ and the like are replaced in each.
# A platform's part lists its packages where its line @players_packages@ is, and the further
# names of their processors where @players_processor_cases@ is, from the table of targets.
#
# The platforms' install.cmake make their README with it, and the documents test makes every
# platform's, to check that each quotes the program's messages.
include(${CMAKE_CURRENT_LIST_DIR}/targets.cmake)

# Sets OUTPUT to ROWS (a list of rows, each its cells joined by "|") laid out as a table
# indented by four blanks, each column but the last as wide as its longest cell and three
# blanks. A row may have fewer cells than others, its last then ending it.
function(lay_out_columns rows output)
  set(widths 0 0)
  foreach(row IN LISTS rows)
    string(REPLACE "|" ";" cells "${row}")
    list(POP_BACK cells)
    set(column 0)
    foreach(cell IN LISTS cells)
      string(LENGTH "${cell}" cell_length)
      list(GET widths ${column} width)
      if(cell_length GREATER width)
        list(REMOVE_AT widths ${column})
        list(INSERT widths ${column} ${cell_length})
      endif()
      math(EXPR column "${column} + 1")
    endforeach()
  endforeach()
  set(table "")
  foreach(row IN LISTS rows)
    string(REPLACE "|" ";" cells "${row}")
    list(POP_BACK cells last_cell)
    string(APPEND table "    ")
    set(column 0)
    foreach(cell IN LISTS cells)
      list(GET widths ${column} width)
      string(LENGTH "${cell}" cell_length)
      math(EXPR padding "${width} + 3 - ${cell_length}")
      string(REPEAT " " ${padding} blanks)
      string(APPEND table "${cell}${blanks}")
      math(EXPR column "${column} + 1")
    endforeach()
    string(APPEND table "${last_cell}\n")
  endforeach()
  string(REGEX REPLACE "\n$" "" table "${table}")
  set(${output} "${table}" PARENT_SCOPE)
endfunction()

# Sets OUTPUT to the table of the packages that PLATFORM ships, for its README's line
# @players_packages@, from the table of targets (platforms/targets.json): a row for each, in
# the table's order, of the name `uname -m` gives its processor, where it has one, the
# package's file name for project()'s version and its line for players; then a row for each
# further name of the processor, which takes the same tarball. Sets CASES to those names as
# the clauses of a shell's case that names the tarball's processor for each, for the line
# @players_processor_cases@.
function(players_packages platform output cases)
  read_targets(targets)
  set(rows "")
  set(further_names "")
  foreach(target IN LISTS targets)
    string(JSON target_platform GET "${target}" platform)
    string(JSON ships GET "${target}" ships)
    if(NOT target_platform STREQUAL platform OR NOT ships)
      continue()
    endif()
    string(JSON package GET "${target}" package)
    string(REPLACE VERSION ${PROJECT_VERSION} package "${package}")
    string(JSON for_players GET "${target}" for_players)
    target_list("${target}" uname_m names)
    if(NOT names)
      list(APPEND rows "${package}|${for_players}")
      continue()
    endif()
    list(POP_FRONT names processor)
    list(APPEND rows "${processor}|${package}|${for_players}")
    foreach(name IN LISTS names)
      list(APPEND rows "${name}|the ${processor} tarball")
    endforeach()
    if(names)
      list(JOIN names "|" names)
      string(APPEND further_names "${names}) processor=${processor} ;; ")
    endif()
  endforeach()
  lay_out_columns("${rows}" table)
  set(${output} "${table}" PARENT_SCOPE)
  set(${cases} "${further_names}" PARENT_SCOPE)
endfunction()

# Makes README, with NEWLINE_STYLE's line ends (LF or CRLF), from PLATFORM_DIR/README.in.
# cmake-lint knows no file(CONFIGURE), which the function writes with.
# cmake-lint: disable=E1126
function(make_players_readme platform_dir readme newline_style)
  get_filename_component(platform ${platform_dir} NAME)
  players_packages(${platform} players_packages players_processor_cases)
  # Each source is configured into a file of its own, so that a change to it configures the
  # build again.
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/players-readme.txt ${readme}.shared @ONLY)
  file(READ ${readme}.shared players_readme_shared)
  # The platform's part ends the placeholder's line itself.
  string(REGEX REPLACE "\n$" "" players_readme_shared "${players_readme_shared}")
  configure_file(${platform_dir}/README.in ${readme}.lf @ONLY)
  # configure_file's NEWLINE_STYLE would end only the lines of its source so, not those of the
  # shared text in them, and so would file(CONFIGURE)'s.
  file(READ ${readme}.lf players_readme)
  if(newline_style STREQUAL "CRLF")
    string(REPLACE "\n" "\r\n" players_readme "${players_readme}")
  elseif(NOT newline_style STREQUAL "LF")
    message(FATAL_ERROR "make_players_readme: line ends are LF or CRLF, not '${newline_style}'")
  endif()
  # Written only when it changes, as configure_file writes.
  file(CONFIGURE OUTPUT ${readme} CONTENT [[@players_readme@]] @ONLY)
endfunction()
