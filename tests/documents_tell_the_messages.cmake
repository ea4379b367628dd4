# The test documents_tell_the_messages, run with cmake -P: has CHECK (quoted_texts_check) look
# for every prompt and message of the dialogue in each document that a player reads, all made
# in OUTPUT_DIR from the sources in SOURCE_DIR:
#   - README.md, which the Debian package installs;
#   - the manual page, rendered as man shows it;
#   - the players' README of every platform that has one, platforms/NAME/README.in, made as
#     its package makes it (packaging/players_readme.cmake), for project()'s PROJECT_VERSION.
#
# groff renders the manual page for a terminal, as man does, without the overstrikes that make
# bold, on lines longer than any of its paragraphs and without hyphenation: no text quoted in
# the page is then broken or split.

find_program(GROFF groff)
if(NOT GROFF)
  message(FATAL_ERROR "groff, which renders the manual page, is missing: on Debian, "
                      "apt-get install groff-base")
endif()
set(rendered_manual ${OUTPUT_DIR}/fph.1.txt)
file(MAKE_DIRECTORY ${OUTPUT_DIR})
execute_process(COMMAND ${GROFF} -man -Tutf8 -P-cbou -rLL=1000n -rHY=0 ${SOURCE_DIR}/fph.1
                OUTPUT_FILE ${rendered_manual} RESULT_VARIABLE rendered)
if(NOT rendered EQUAL 0)
  message(FATAL_ERROR "groff could not render ${SOURCE_DIR}/fph.1")
endif()

include(${SOURCE_DIR}/packaging/players_readme.cmake)
file(GLOB players_readme_sources ${SOURCE_DIR}/platforms/*/README.in)
if(NOT players_readme_sources)
  message(FATAL_ERROR "No platform in ${SOURCE_DIR}/platforms has a players' README")
endif()
set(players_readmes "")
foreach(source IN LISTS players_readme_sources)
  get_filename_component(platform_dir ${source} DIRECTORY)
  get_filename_component(platform ${platform_dir} NAME)
  set(readme ${OUTPUT_DIR}/${platform}/README)
  make_players_readme(${platform_dir} ${readme} LF)
  list(APPEND players_readmes ${readme})
endforeach()

execute_process(COMMAND ${CHECK} ${SOURCE_DIR}/README.md ${rendered_manual} ${players_readmes}
                RESULT_VARIABLE checked)
if(NOT checked EQUAL 0)
  message(FATAL_ERROR "The documents must quote the prompts and messages as "
                      "src/dialogue/texts.h has them")
endif()
