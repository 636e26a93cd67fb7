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

# Search: one query as an argument, with and without --limit, then three
# queries on standard input, one result line each.
execute_process(COMMAND ${CLI} search "perpetuty" OUTPUT_VARIABLE found RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT found MATCHES [=[^\[\{"key":"act_perpetuity","name":"Present value of a perpetuity","kind":"procedure",]=])
  message(FATAL_ERROR "unexpected search results (${rc}): ${found}")
endif()
execute_process(COMMAND ${CLI} search --limit 1 "annuity" OUTPUT_VARIABLE one_result RESULT_VARIABLE rc)
string(REGEX MATCHALL [=["key":]=] keys "${one_result}")
list(LENGTH keys count)
if(NOT rc EQUAL 0 OR NOT count EQUAL 1)
  message(FATAL_ERROR "--limit 1 gave ${count} results: ${one_result}")
endif()
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/engine_cli_queries.txt "acumulated value\n\nloan\n")
execute_process(
  COMMAND ${CLI} search -
  INPUT_FILE ${CMAKE_CURRENT_BINARY_DIR}/engine_cli_queries.txt
  OUTPUT_VARIABLE results RESULT_VARIABLE rc)
# Snippets may hold ";", which would split a CMake list.
string(REPLACE ";" "," results_safe "${results}")
string(REGEX MATCHALL "[^\n]+" lines "${results_safe}")
list(LENGTH lines count)
if(NOT rc EQUAL 0 OR NOT count EQUAL 3)
  message(FATAL_ERROR "expected three result lines, got: ${results}")
endif()
list(GET lines 0 first)
list(GET lines 1 second)
list(GET lines 2 third)
if(NOT first MATCHES [=[^\[\{"key":"act_accumulated_value",]=] OR NOT second STREQUAL "[]"
   OR NOT third MATCHES [=[^\[\{"key":"act_loan_amortization",]=])
  message(FATAL_ERROR "unexpected search lines: ${results}")
endif()
execute_process(COMMAND ${CLI} search --limit many "loan" RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
if(NOT rc EQUAL 2)
  message(FATAL_ERROR "a limit that is not a number must be refused, got ${rc}")
endif()

# Ask: one question as an argument, then three questions on standard input
# (plain text, one per line), one answer line each.
execute_process(COMMAND ${CLI} ask "Accumulated value: P = 1000, i = 0.05, t = 10"
                OUTPUT_VARIABLE asked RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT asked MATCHES [=[^\{"capability":"act_accumulated_value","name":"Accumulated and present value of a single amount","kind":"procedure","inputs":\{"P":1000\.0,"i":0\.05,"t":10\.0\},"target":"AV",.*"reading":"form","outcome":"SOLVED",.*"value":1628\.89462678,]=])
  message(FATAL_ERROR "unexpected ask answer (${rc}): ${asked}")
endif()
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/engine_cli_questions.txt
  "Perpetuity: i = 0.05\n\nHow do I bake bread?\n")
execute_process(
  COMMAND ${CLI} ask -
  INPUT_FILE ${CMAKE_CURRENT_BINARY_DIR}/engine_cli_questions.txt
  OUTPUT_VARIABLE answers RESULT_VARIABLE rc)
string(REPLACE ";" "," answers_safe "${answers}")
string(REGEX MATCHALL "[^\n]+" lines "${answers_safe}")
list(LENGTH lines count)
if(NOT rc EQUAL 0 OR NOT count EQUAL 3)
  message(FATAL_ERROR "expected three answer lines, got: ${answers}")
endif()
list(GET lines 0 first)
list(GET lines 1 second)
list(GET lines 2 third)
if(NOT first MATCHES [=[^\{"capability":"act_perpetuity",.*"outcome":"SOLVED",]=]
   OR NOT second MATCHES [=[^\{"outcome":"UNRECOGNIZED_FORMAT","capability":null,"inputs":\{\},"target":null,"message":"Type a question, e\.g\. one of the documented examples\."\}$]=]
   OR NOT third MATCHES [=[^\{"outcome":"UNRECOGNIZED_FORMAT","capability":null,]=])
  message(FATAL_ERROR "unexpected ask lines: ${answers}")
endif()
execute_process(COMMAND ${CLI} ask RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
if(NOT rc EQUAL 2)
  message(FATAL_ERROR "ask without a question must print the usage, got ${rc}")
endif()
