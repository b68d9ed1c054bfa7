# Runs the headless runner with a draw outside (0, 1): it must exit with 2 and say why.
execute_process(COMMAND ${RUNNER} --keys-text "{Draws 0.5 1}" RESULT_VARIABLE code ERROR_VARIABLE err)
if(NOT code EQUAL 2 OR NOT err MATCHES "a draw must lie between 0 and 1")
  message(FATAL_ERROR "exit ${code}: ${err}")
endif()
