# Runs a Windows program of a cross build under Wine, as the emulator of its tests and of
# their discovery:
#   cmake -P run_under_wine.cmake -- PROGRAM [ARGUMENT...]
# What the program writes passes through as it comes. It fails, with a line that says how the
# program ended, unless the program exits with 0. Two faults of Wine, not of the program, are
# met here:
# - Debian's Wine starts without its preloader, so the C library's heap, at a random address,
#   may cover a page that 64-bit Wine must map at a fixed one, and that Wine then ends before
#   the program starts ("failed to map the shared user data"). Where the system allows it,
#   Wine and the programs it starts run with the addresses not randomised.
# - 32-bit Wine's process may die of a signal as the program ends while a thread of it is still
#   starting: GoogleTest on Windows starts one, which watches the thread of the tests, when a
#   test first uses a trace or reports a failure or a skip. A run that dies of a signal after
#   every test it ran has passed is run once more, with a line in the log that says why. One
#   that dies again, or that ends in any other way but with exit status 0, fails.

math(EXPR last_argument "${CMAKE_ARGC} - 1")
set(program "${CMAKE_ARGV4}")
set(command wine)
# cmake-lint takes foreach(RANGE)'s bounds for a missing argument.
# cmake-lint: disable=E1120
foreach(index RANGE 4 ${last_argument})
  list(APPEND command "${CMAKE_ARGV${index}}")
endforeach()

execute_process(COMMAND setarch -R true RESULT_VARIABLE fixed_addresses_refused
                OUTPUT_QUIET ERROR_QUIET)
if(fixed_addresses_refused STREQUAL "0")
  list(PREPEND command setarch -R)
else()
  message("run_under_wine: addresses stay randomised, as setarch -R fails here "
          "(${fixed_addresses_refused}): Wine may fail to start now and then")
endif()

# Runs the program: `end` is then its exit status, or the name of the signal it died of, and
# `output` what it wrote to its standard output.
function(run_program)
  execute_process(COMMAND ${command} RESULT_VARIABLE end OUTPUT_VARIABLE output
                  ECHO_OUTPUT_VARIABLE)
  set(end "${end}" PARENT_SCOPE)
  set(output "${output}" PARENT_SCOPE)
endfunction()

run_program()
set(again "")
if(NOT end MATCHES "^[0-9]+$" AND output MATCHES "\n\\[  PASSED  \\] [0-9]+ tests?\\."
   AND NOT output MATCHES "\\[  FAILED  \\]")
  message("retry: ${program} died of \"${end}\" after every test it ran had passed, as "
          "32-bit Wine's process may when it ends while a thread is starting; running it once "
          "more")
  run_program()
  set(again " again")
endif()
if(NOT end MATCHES "^[0-9]+$")
  message(FATAL_ERROR "${program} died of \"${end}\"${again}")
elseif(NOT end EQUAL 0)
  message(FATAL_ERROR "${program} exited with ${end}${again}")
endif()
