# Merges the desktop's manifest documents and the model data into the
# manifest and the catalogue index the program embeds. Run with cmake -P:
#   -DHEADER=<data/manifest.json> -DDATA_DIR=<data/manifest> -DTOPICS=<a|b|...>
#   -DMODEL_DATA_DIR=<the model's data> -DOUTPUT=<manifest>
#   -DINDEX=<data/catalogue_index.json> -DINDEX_OUTPUT=<catalogue index>
#
# What a capability record shares with the model data is written from the
# model data, so that it is said once: its name, kind, conditions (the
# procedure's assumptions), outputs, worked question and example values. The
# manifest documents hold the rest.
#
# HEADER holds everything but the capability records, with the member
# "caps": {} standing where they go. Each topic's document DATA_DIR/<topic>.json
# is one object of capability id to record, one record for each procedure of
# MODEL_DATA_DIR/<topic>.json, holding what the desktop alone knows (purpose,
# equation line and tree, the trees of the conditions). The merged "caps"
# object holds the topics' records in the order of TOPICS, each topic's in its
# own key order, each record as
#   name, kind, <the document's own fields, with the conditions before
#   "cond_math">, outputs, question, example
# laid out as the document lays out its own fields.
#
# INDEX is the catalogue with the member "topics": [] standing in the entry of
# this model. The merge fills it with the model's topics in alphabetical
# order, each the area of the procedures' "topic" ("interest theory / loans"
# gives "Interest theory"), listing its procedures in the model data's order.
#
# The documents' own texts are copied as written, never parsed and written
# again, so every number keeps its text.

cmake_minimum_required(VERSION 3.25)

function(fail message)
  message(FATAL_ERROR "merging the manifest: ${message}")
endfunction()

set(ws "[ \t\r\n]*")

# The JSON string of `value`.
function(json_text value out)
  string(REPLACE "\\" "\\\\" value "${value}")
  string(REPLACE "\"" "\\\"" value "${value}")
  string(REPLACE "\n" "\\n" value "${value}")
  string(REPLACE "\r" "\\r" value "${value}")
  string(REPLACE "\t" "\\t" value "${value}")
  set(${out} "\"${value}\"" PARENT_SCOPE)
endfunction()

# The indices 0 to count - 1 of an array of `count` elements.
function(indices_of count out)
  set(indices "")
  if(count GREATER 0)
    math(EXPR last "${count} - 1")
    foreach(index RANGE ${last})
      list(APPEND indices ${index})
    endforeach()
  endif()
  set(${out} "${indices}" PARENT_SCOPE)
endfunction()

# `text` with the first `placeholder` in it replaced by `value`.
function(fill_placeholder text placeholder value out)
  string(FIND "${text}" "${placeholder}" at)
  string(LENGTH "${placeholder}" length)
  string(SUBSTRING "${text}" 0 ${at} before)
  math(EXPR after_at "${at} + ${length}")
  string(SUBSTRING "${text}" ${after_at} -1 after)
  set(${out} "${before}${value}${after}" PARENT_SCOPE)
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/procedure_facts.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/manifest_records.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/catalogue_topics.cmake)

file(READ "${MODEL_DATA_DIR}/model.json" model_document)
string(JSON model_id ERROR_VARIABLE error GET "${model_document}" model)
if(error)
  fail("${MODEL_DATA_DIR}/model.json names no model: ${error}")
endif()

file(READ "${HEADER}" merged)
string(JSON type ERROR_VARIABLE error TYPE "${merged}" caps)
if(error OR NOT type STREQUAL "OBJECT")
  fail("${HEADER} needs the object \"caps\"")
endif()

string(REPLACE "|" ";" topics "${TOPICS}")
set(records_count 0)
set(all_records "")
set(topic_names "")
foreach(topic IN LISTS topics)
  read_procedure_facts(${topic} "${MODEL_DATA_DIR}/${topic}.json" ${topic}_keys)
  foreach(key IN LISTS ${topic}_keys)
    note_catalogue_entry(${key})
  endforeach()
endforeach()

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
  list(LENGTH ${topic}_keys procedures)
  if(NOT count EQUAL procedures)
    fail("${path} holds ${count} records, ${MODEL_DATA_DIR}/${topic}.json ${procedures} procedures")
  endif()
  math(EXPR records_count "${records_count} + ${count}")
  fill_records("${path}" ${topic} "${text}" text)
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
if(all_records STREQUAL "")
  set(caps "{}")
else()
  set(caps "{\n  ${all_records}\n }")
endif()
fill_placeholder("${merged}" "${matched}" "\"caps\": ${caps}" merged)

# The merged document must parse and hold every record once.
string(JSON count ERROR_VARIABLE error LENGTH "${merged}" caps)
if(error)
  fail("the merged document does not parse: ${error}")
endif()
if(NOT count EQUAL records_count)
  fail("the merged document holds ${count} records, the topics ${records_count}")
endif()

fill_catalogue("${INDEX}" "${model_id}" ${records_count} index)

# Each replaced only when it changed, so an unchanged document compiles nothing.
foreach(document merged index)
  if(document STREQUAL "merged")
    set(target "${OUTPUT}")
  else()
    set(target "${INDEX_OUTPUT}")
  endif()
  file(WRITE "${target}.tmp" "${${document}}")
  file(COPY_FILE "${target}.tmp" "${target}" ONLY_IF_DIFFERENT)
  file(REMOVE "${target}.tmp")
endforeach()
