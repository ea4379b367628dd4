# The test documents_tell_the_messages, run with cmake -P: has CHECK (quoted_texts_check)
# compare every document that a player reads with the prompts and messages of the dialogue,
# each named by its source in SOURCE_DIR:
#   - README.md, which the Debian package installs;
#   - the manual page, rendered as man shows it, in OUTPUT_DIR;
#   - packaging/players-readme.txt, the part that every platform's players' README shares, and
#     each platform's own part, platforms/NAME/README.in, which must place the shared one
#     (packaging/players_readme.cmake).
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

file(GLOB players_readme_parts RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/platforms/*/README.in)
if(NOT players_readme_parts)
  message(FATAL_ERROR "No platform in ${SOURCE_DIR}/platforms has a players' README")
endif()
set(parts "")
foreach(part IN LISTS players_readme_parts)
  file(STRINGS ${SOURCE_DIR}/${part} placeholder REGEX "^@players_readme_shared@$")
  if(NOT placeholder)
    message(FATAL_ERROR "${part} has no line @players_readme_shared@, where its README takes "
                        "packaging/players-readme.txt with the messages")
  endif()
  list(APPEND parts ${part}=${SOURCE_DIR}/${part})
endforeach()

execute_process(
  COMMAND ${CHECK} README.md=${SOURCE_DIR}/README.md fph.1=${rendered_manual}
          packaging/players-readme.txt=${SOURCE_DIR}/packaging/players-readme.txt --parts ${parts}
  RESULT_VARIABLE checked)
if(NOT checked EQUAL 0)
  message(FATAL_ERROR "The documents must quote the prompts and messages as "
                      "src/dialogue/texts.h has them")
endif()
