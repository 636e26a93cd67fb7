# Merges the desktop's manifest documents into the one document the program
# embeds. Run with cmake -P:
#   -DHEADER=<data/manifest.json> -DDATA_DIR=<data/manifest> -DTOPICS=<a|b|...> -DOUTPUT=<file>
#
# HEADER holds everything but the capability records, with the member
# "caps": {} standing where they go. Each topic's document DATA_DIR/<topic>.json
# is one object of capability id to record. The merged "caps" object holds the
# topics' records in the order of TOPICS, each topic's in its own key order.
#
# The records are copied as written, never parsed and written again, so every
# number keeps its text.

function(fail message)
  message(FATAL_ERROR "merging the manifest: ${message}")
endfunction()

set(ws "[ \t\r\n]*")

file(READ "${HEADER}" merged)
string(JSON type ERROR_VARIABLE error TYPE "${merged}" caps)
if(error OR NOT type STREQUAL "OBJECT")
  fail("${HEADER} needs the object \"caps\"")
endif()

string(REPLACE "|" ";" topics "${TOPICS}")
set(records_count 0)
set(all_records "")
foreach(topic IN LISTS topics)
  set(path "${DATA_DIR}/${topic}.json")
  if(NOT EXISTS "${path}")
    fail("${path} is missing")
  endif()
  file(READ "${path}" text)
  string(JSON type ERROR_VARIABLE error TYPE "${text}")
  if(error OR NOT type STREQUAL "OBJECT")
    fail("${path} must hold one object of capability records: ${error}")
  endif()
  string(JSON count LENGTH "${text}")
  math(EXPR records_count "${records_count} + ${count}")
  # The text between the outer braces.
  string(STRIP "${text}" text)
  string(LENGTH "${text}" length)
  math(EXPR inner_length "${length} - 2")
  string(SUBSTRING "${text}" 1 ${inner_length} inner)
  string(STRIP "${inner}" inner)
  if(NOT inner STREQUAL "")
    if(NOT all_records STREQUAL "")
      string(APPEND all_records ",\n  ")
    endif()
    string(APPEND all_records "${inner}")
  endif()
endforeach()

string(REGEX MATCH "\"caps\"${ws}:${ws}{${ws}}" matched "${merged}")
if(matched STREQUAL "")
  fail("${HEADER} needs the member \"caps\": {} where the topics' records go")
endif()
string(FIND "${merged}" "${matched}" at)
string(LENGTH "${matched}" matched_length)
string(SUBSTRING "${merged}" 0 ${at} before)
math(EXPR after_at "${at} + ${matched_length}")
string(SUBSTRING "${merged}" ${after_at} -1 after)
if(all_records STREQUAL "")
  set(caps "{}")
else()
  set(caps "{\n  ${all_records}\n }")
endif()
set(merged "${before}\"caps\": ${caps}${after}")

# The merged document must parse and hold every record once.
string(JSON count ERROR_VARIABLE error LENGTH "${merged}" caps)
if(error)
  fail("the merged document does not parse: ${error}")
endif()
if(NOT count EQUAL records_count)
  fail("the merged document holds ${count} records, the topics ${records_count}")
endif()

file(WRITE "${OUTPUT}.tmp" "${merged}")
# Replaced only when it changed, so an unchanged document compiles nothing.
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
