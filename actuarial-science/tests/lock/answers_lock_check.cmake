# Runs the locked batch of requests through engine-cli and requires its
# answers to be the locked ones byte for byte. On a difference, prints the
# first differing request with both answers.
cmake_policy(SET CMP0007 NEW)
execute_process(
  COMMAND ${CLI} compute -
  INPUT_FILE ${LOCK_DIR}/requests.jsonl
  OUTPUT_FILE ${OUT}
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "engine-cli exited with ${rc}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT} ${LOCK_DIR}/answers.jsonl RESULT_VARIABLE same)
if(same EQUAL 0)
  return()
endif()
# CMake lists split at ";" and group at brackets: the lines are shown with
# those characters replaced.
function(read_lines path out)
  file(READ ${path} text)
  string(REPLACE ";" "," text "${text}")
  string(REPLACE "[" "(" text "${text}")
  string(REPLACE "]" ")" text "${text}")
  string(REPLACE "\\" "/" text "${text}")
  string(REPLACE "\n" ";" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
read_lines(${LOCK_DIR}/requests.jsonl requests)
read_lines(${OUT} got)
read_lines(${LOCK_DIR}/answers.jsonl locked)
list(LENGTH got got_count)
list(LENGTH locked locked_count)
if(NOT got_count EQUAL locked_count)
  message(FATAL_ERROR "${got_count} answer lines instead of the ${locked_count} locked ones")
endif()
math(EXPR last "${locked_count} - 1")
foreach(k RANGE ${last})
  list(GET got ${k} a)
  list(GET locked ${k} b)
  if(NOT a STREQUAL b)
    list(GET requests ${k} r)
    message(FATAL_ERROR "answer ${k} differs (; [ ] \\ shown as , ( ) /)\nrequest: ${r}\nlocked:  ${b}\nnow:     ${a}")
  endif()
endforeach()
message(FATAL_ERROR "the answers differ from the locked ones")
