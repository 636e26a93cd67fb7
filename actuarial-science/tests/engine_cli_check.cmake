# Runs engine-cli as a user would: one request as an argument, then two
# requests on standard input, and checks the answers it prints.
execute_process(
  COMMAND ${CLI} compute [=[{"key":"act_accumulated_value","inputs":{"P":"1000","i":"0.05","t":"10"},"target":null}]=]
  OUTPUT_VARIABLE one RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "engine-cli exited with ${rc}")
endif()
if(NOT one MATCHES [=[^\{"outcome":"SOLVED","message":"","value":1628\.89462678,]=])
  message(FATAL_ERROR "unexpected answer: ${one}")
endif()

file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/engine_cli_requests.txt
  [=[{"key":"act_perpetuity","inputs":{"i":"0.05"},"target":null}
not json
]=])
execute_process(
  COMMAND ${CLI} compute -
  INPUT_FILE ${CMAKE_CURRENT_BINARY_DIR}/engine_cli_requests.txt
  OUTPUT_VARIABLE many RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "engine-cli exited with ${rc}")
endif()
string(REGEX MATCHALL "[^\n]+" lines "${many}")
list(LENGTH lines count)
if(NOT count EQUAL 2)
  message(FATAL_ERROR "expected two answers, got: ${many}")
endif()
list(GET lines 0 first)
list(GET lines 1 second)
if(NOT first MATCHES [=[^\{"outcome":"SOLVED","message":"","value":20\.0,]=])
  message(FATAL_ERROR "unexpected perpetuity answer: ${first}")
endif()
if(NOT second MATCHES [=[^\{"outcome":"UNRECOGNIZED_FORMAT","message":"not a JSON request: ]=])
  message(FATAL_ERROR "unexpected answer to a text that is not JSON: ${second}")
endif()

# Figures: the array of figure objects for one request, and "[]" for a text
# that is not JSON.
execute_process(
  COMMAND ${CLI} figures [=[{"key":"act_accumulated_value","inputs":{"P":"1000","i":"0.05","t":"10"},"target":null}]=]
  OUTPUT_VARIABLE figures RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "engine-cli figures exited with ${rc}")
endif()
if(NOT figures MATCHES [=[^\[\{"slug":"act-accumulated-value-live-1","title":"[^"]+","svg":"<svg class=]=])
  message(FATAL_ERROR "unexpected figures: ${figures}")
endif()
execute_process(COMMAND ${CLI} figures "not json" OUTPUT_VARIABLE none RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT none STREQUAL "[]\n")
  message(FATAL_ERROR "unexpected figures for a text that is not JSON: ${none}")
endif()
