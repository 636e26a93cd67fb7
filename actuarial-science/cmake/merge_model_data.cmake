# Merges the model data documents into the one document the program embeds.
# Run with cmake -P:
#   -DMODEL=<data/model.json> -DDATA_DIR=<data> -DTOPICS=<a|b|...> -DOUTPUT=<file>
#
# MODEL holds everything but the procedures and their forms, with the members
# "forms": [] and "procedures": [] standing where they go. Each topic's
# document DATA_DIR/<topic>.json is an object of exactly two arrays, "forms"
# then "procedures". The merged arrays hold the topics' records in the order
# of TOPICS, each topic's in its own order.
#
# The records are copied as written, never parsed and written again, so every
# number keeps its text (the loader reads "2" and "2.0" differently). Records
# are expected one-space indented as `json.dumps(doc, indent=1)` writes them;
# other layouts merge into an equal document, only less tidy.

function(fail message)
  message(FATAL_ERROR "merging the model data: ${message}")
endfunction()

# The offset and length of the first match of `regex` in `text`, -1 if none.
function(find_match text regex out_offset out_length)
  string(REGEX MATCH "${regex}" matched "${text}")
  if(matched STREQUAL "")
    set(${out_offset} -1 PARENT_SCOPE)
    return()
  endif()
  string(FIND "${text}" "${matched}" offset)
  string(LENGTH "${matched}" length)
  set(${out_offset} ${offset} PARENT_SCOPE)
  set(${out_length} ${length} PARENT_SCOPE)
endfunction()

set(ws "[ \t\r\n]*")

# Reads a topic's document: sets <topic>_forms and <topic>_procedures to the
# text inside each array (stripped, empty for an empty array) and adds the
# counts of records to forms_count and procedures_count.
function(read_topic topic)
  set(path "${DATA_DIR}/${topic}.json")
  if(NOT EXISTS "${path}")
    fail("${path} is missing")
  endif()
  file(READ "${path}" text)
  string(JSON members ERROR_VARIABLE error LENGTH "${text}")
  if(error)
    fail("${path}: ${error}")
  endif()
  foreach(member forms procedures)
    string(JSON type ERROR_VARIABLE error TYPE "${text}" ${member})
    if(error OR NOT type STREQUAL "ARRAY")
      fail("${path} needs the array \"${member}\"")
    endif()
    string(JSON count LENGTH "${text}" ${member})
    math(EXPR ${member}_count "${${member}_count} + ${count}")
    set(${member}_count ${${member}_count} PARENT_SCOPE)
  endforeach()
  if(NOT members EQUAL 2)
    fail("${path} may hold only \"forms\" and \"procedures\"")
  endif()

  find_match("${text}" "^${ws}{${ws}\"forms\"${ws}:${ws}\\[" open_at open_length)
  find_match("${text}" "\\]${ws},${ws}\"procedures\"${ws}:${ws}\\[" middle_at middle_length)
  find_match("${text}" "\\]${ws}}${ws}$" close_at close_length)
  if(open_at EQUAL -1 OR middle_at EQUAL -1 OR close_at EQUAL -1)
    fail("${path} must hold \"forms\" first, then \"procedures\"")
  endif()
  math(EXPR forms_length "${middle_at} - ${open_length}")
  string(SUBSTRING "${text}" ${open_length} ${forms_length} forms)
  math(EXPR procedures_at "${middle_at} + ${middle_length}")
  math(EXPR procedures_length "${close_at} - ${procedures_at}")
  string(SUBSTRING "${text}" ${procedures_at} ${procedures_length} procedures)
  string(STRIP "${forms}" forms)
  string(STRIP "${procedures}" procedures)
  set(${topic}_forms "${forms}" PARENT_SCOPE)
  set(${topic}_procedures "${procedures}" PARENT_SCOPE)
endfunction()

# Puts the array text `records` where MODEL's text has `"<member>": []`.
function(fill_member text member records out)
  find_match("${text}" "\"${member}\"${ws}:${ws}\\[${ws}\\]" at length)
  if(at EQUAL -1)
    fail("${MODEL} needs the member \"${member}\": [] where the topics' records go")
  endif()
  string(SUBSTRING "${text}" 0 ${at} before)
  math(EXPR after_at "${at} + ${length}")
  string(SUBSTRING "${text}" ${after_at} -1 after)
  if(records STREQUAL "")
    set(array "[]")
  else()
    set(array "[\n  ${records}\n ]")
  endif()
  set(${out} "${before}\"${member}\": ${array}${after}" PARENT_SCOPE)
endfunction()

file(READ "${MODEL}" merged)
string(JSON ignored ERROR_VARIABLE error LENGTH "${merged}")
if(error)
  fail("${MODEL}: ${error}")
endif()

string(REPLACE "|" ";" topics "${TOPICS}")
set(forms_count 0)
set(procedures_count 0)
set(all_forms "")
set(all_procedures "")
foreach(topic IN LISTS topics)
  read_topic(${topic})
  foreach(member forms procedures)
    if(NOT "${${topic}_${member}}" STREQUAL "")
      if(NOT all_${member} STREQUAL "")
        string(APPEND all_${member} ",\n  ")
      endif()
      string(APPEND all_${member} "${${topic}_${member}}")
    endif()
  endforeach()
endforeach()

fill_member("${merged}" forms "${all_forms}" merged)
fill_member("${merged}" procedures "${all_procedures}" merged)

# The merged document must parse and hold every record once.
foreach(member forms procedures)
  string(JSON count ERROR_VARIABLE error LENGTH "${merged}" ${member})
  if(error)
    fail("the merged document does not parse: ${error}")
  endif()
  if(NOT count EQUAL ${member}_count)
    fail("the merged document holds ${count} ${member}, the topics ${${member}_count}")
  endif()
endforeach()

file(WRITE "${OUTPUT}.tmp" "${merged}")
# Replaced only when it changed, so an unchanged document compiles nothing.
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
