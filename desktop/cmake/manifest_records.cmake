# The capability records of one topic's manifest document completed with
# what the model data says of them, read by merge_manifest.cmake.

# The JSON array or object (`open`, `close`) of the lines `items`: on one
# line, or, with `indent`, one item a line two spaces further in than the
# closing bracket.
function(laid_out items open close indent out)
  if(items STREQUAL "")
    set(${out} "${open}${close}" PARENT_SCOPE)
  elseif(indent STREQUAL "")
    string(REPLACE "\n" ", " items "${items}")
    set(${out} "${open}${items}${close}" PARENT_SCOPE)
  else()
    string(REPLACE "\n" ",\n${indent}  " items "${items}")
    set(${out} "${open}\n${indent}  ${items}\n${indent}${close}" PARENT_SCOPE)
  endif()
endfunction()

# The members a record leaves to the model data.
set(model_data_members name kind conditions outputs question example)

# Fails unless the record `key` of the document at `path` is a procedure of
# `topic` in the model data and writes none of the model data's members.
function(check_record path topic key document)
  if(NOT key MATCHES "^[a-z0-9_]+$" OR NOT DEFINED fact_${key}_name)
    fail("${path}: ${key} is no procedure of the model data")
  endif()
  if(NOT fact_${key}_topic STREQUAL topic)
    fail("${path}: ${key} is a procedure of ${fact_${key}_topic}")
  endif()
  string(JSON record GET "${document}" ${key})
  foreach(member IN LISTS model_data_members)
    string(JSON ignored ERROR_VARIABLE absent TYPE "${record}" ${member})
    if(NOT absent)
      fail("${path}: ${key} writes \"${member}\", which the model data gives")
    endif()
  endforeach()
endfunction()

# The record's own members `members`, separated by ",`lead`", with the
# conditions `items` (one JSON string a line) put in their place, each
# member followed by the separator. The conditions take one line in either
# layout.
function(with_conditions members lead items out)
  laid_out("${items}" "[" "]" "" conditions)
  set(conditions "\"conditions\": ${conditions},${lead}")
  string(FIND "${members}" ",${lead}\"cond_math\"" at)
  if(members MATCHES "^\"cond_math\"${ws}:")
    set(members "${conditions}${members},${lead}")
  elseif(NOT at EQUAL -1)
    math(EXPR after "${at} + 1")
    string(LENGTH "${lead}" lead_length)
    math(EXPR after "${after} + ${lead_length}")
    string(SUBSTRING "${members}" 0 ${after} before)
    string(SUBSTRING "${members}" ${after} -1 rest)
    set(members "${before}${conditions}${rest},${lead}")
  elseif(members STREQUAL "")
    set(members "${conditions}")
  else()
    set(members "${members},${lead}${conditions}")
  endif()
  set(${out} "${members}" PARENT_SCOPE)
endfunction()

# The document text `text` at `path` of the topic `topic` with each record
# completed: name and kind before its own members, the conditions before the
# trees of the conditions (after its own members when it has none), outputs,
# question and example after them, each on a line of its own as the record
# lays out its members. The record's own text is kept as written.
function(fill_records path topic text out)
  # The keys in the document's order: the JSON reader gives them sorted.
  string(JSON count LENGTH "${text}")
  set(keys "")
  indices_of(${count} indices)
  foreach(index IN LISTS indices)
    string(JSON key MEMBER "${text}" ${index})
    check_record("${path}" ${topic} ${key} "${text}")
    string(REGEX MATCH "\"${key}\"${ws}:${ws}{" head "${text}")
    string(FIND "${text}" "${head}" at)
    # Zero-padded, so that the text order is the number order.
    string(LENGTH "000000000${at}" digits)
    math(EXPR skip "${digits} - 10")
    string(SUBSTRING "000000000${at}" ${skip} 10 at)
    list(APPEND keys "${at}:${key}")
  endforeach()
  list(SORT keys)
  list(TRANSFORM keys REPLACE "^[0-9]+:" "")

  set(filled "")
  set(rest "${text}")
  set(index 0)
  foreach(key IN LISTS keys)
    # The record's head up to its first member; `lead` is the space between
    # the brace and that member, which goes between all members.
    if(NOT rest MATCHES "\"${key}\"${ws}:${ws}{(${ws})")
      fail("${path}: the record ${key} is not an object")
    endif()
    set(lead "${CMAKE_MATCH_1}")
    string(FIND "${rest}" "${CMAKE_MATCH_0}" at)
    string(LENGTH "${CMAKE_MATCH_0}" head_length)
    math(EXPR body_at "${at} + ${head_length}")
    string(SUBSTRING "${rest}" 0 ${body_at} head)
    string(SUBSTRING "${rest}" ${body_at} -1 rest)

    # The record ends where the next one begins, the last one before the
    # document's closing brace.
    math(EXPR index "${index} + 1")
    if(index LESS count)
      list(GET keys ${index} next)
      set(end_pattern ",${ws}\"${next}\"${ws}:")
      set(from_end "")
    else()
      set(end_pattern "}${ws}$")
      set(from_end REVERSE)
    endif()
    if(NOT rest MATCHES "${end_pattern}")
      fail("${path}: the record ${key} does not end")
    endif()
    string(FIND "${rest}" "${CMAKE_MATCH_0}" end ${from_end})
    string(SUBSTRING "${rest}" 0 ${end} body)
    string(SUBSTRING "${rest}" ${end} -1 rest)
    # body: the record's own members, the space before its brace, the brace
    # and what follows it up to `end`.
    string(FIND "${body}" "}" brace REVERSE)
    string(SUBSTRING "${body}" ${brace} -1 close)
    string(SUBSTRING "${body}" 0 ${brace} body)
    string(REGEX MATCH "${ws}$" trail "${body}")
    string(LENGTH "${body}" body_length)
    string(LENGTH "${trail}" trail_length)
    math(EXPR members_length "${body_length} - ${trail_length}")
    string(SUBSTRING "${body}" 0 ${members_length} members)
    if(members STREQUAL "" AND lead STREQUAL "")
      set(lead " ")
    endif()
    with_conditions("${members}" "${lead}" "${fact_${key}_conditions}" members)

    # Two layouts are in use: members two spaces in, each on one line, and
    # members further in, whose lists take one line per element.
    set(indent "")
    if(lead MATCHES "^\n(   +)$")
      set(indent "${CMAKE_MATCH_1}")
    endif()
    laid_out("${fact_${key}_outputs}" "[" "]" "${indent}" outputs)
    laid_out("${fact_${key}_example}" "{" "}" "${indent}" example)

    string(APPEND filled "${head}"
      "\"name\": ${fact_${key}_name},${lead}"
      "\"kind\": \"procedure\",${lead}"
      "${members}"
      "\"outputs\": ${outputs},${lead}"
      "\"question\": ${fact_${key}_question},${lead}"
      "\"example\": ${example}"
      "${trail}${close}")
  endforeach()
  string(APPEND filled "${rest}")
  set(${out} "${filled}" PARENT_SCOPE)
endfunction()
