# The test documents_tell_the_messages, run with cmake -P: renders the manual page MANUAL into
# RENDERED as man shows it, then has CHECK (quoted_texts_check) look for every prompt and
# message of the dialogue in each of DOCUMENTS, a list, and in the rendered page.
#
# groff renders it for a terminal, as man does, without the overstrikes that make bold, on
# lines longer than any of its paragraphs and without hyphenation: no text quoted in the page
# is then broken or split.

find_program(GROFF groff)
if(NOT GROFF)
  message(FATAL_ERROR "groff, which renders the manual page, is missing: on Debian, "
                      "apt-get install groff-base")
endif()
execute_process(COMMAND ${GROFF} -man -Tutf8 -P-cbou -rLL=1000n -rHY=0 ${MANUAL}
                OUTPUT_FILE ${RENDERED} RESULT_VARIABLE rendered)
if(NOT rendered EQUAL 0)
  message(FATAL_ERROR "groff could not render ${MANUAL}")
endif()
execute_process(COMMAND ${CHECK} ${DOCUMENTS} ${RENDERED} RESULT_VARIABLE checked)
if(NOT checked EQUAL 0)
  message(FATAL_ERROR "The documents must quote the prompts and messages as "
                      "src/dialogue/texts.h has them")
endif()
