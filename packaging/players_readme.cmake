# The README for players that a platform's package carries, made from two sources: the
# platform's own part, platforms/NAME/README.in (getting fph, checking the download,
# starting and stopping it, installing and removing it), and the part that every player's
# README shares, players-readme.txt beside this file (the numbers, the messages, the exit
# status). The platform's part places the shared one where its line @players_readme_shared@
# is. Both are configured with @ONLY, so @PROJECT_VERSION@ and the like are replaced in each.
#
# The platforms' install.cmake make their README with it, and the documents test makes every
# platform's, to check that each quotes the program's messages.

# Makes README, with NEWLINE_STYLE's line ends (LF or CRLF), from PLATFORM_DIR/README.in.
# cmake-lint knows no file(CONFIGURE), which the function writes with.
# cmake-lint: disable=E1126
function(make_players_readme platform_dir readme newline_style)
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
