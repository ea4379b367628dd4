# The tests of fph.mjs, the script that runs fph.wasm under Node: its own failures, each told
# in one line. They run fph.mjs under Node itself, where there is one.
if(FPH_NODE)
  add_test(NAME wasi_runner_failures
           COMMAND ${FPH_NODE} ${CMAKE_CURRENT_LIST_DIR}/tests/runner_failures_test.mjs
                   ${CMAKE_CURRENT_LIST_DIR}/fph.mjs)
endif()
