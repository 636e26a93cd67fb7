# The model's topics in the catalogue index, written from the model data,
# read by merge_manifest.cmake.

# Notes the procedure `key` in its topic, after the procedures noted before:
# `topic_names` lists the topics met so far, `topic_<n>_caps` holds the rows
# of the n-th of them.
function(note_catalogue_entry key)
  set(name "${fact_${key}_area}")
  list(FIND topic_names "${name}" at)
  if(at EQUAL -1)
    list(LENGTH topic_names at)
    list(APPEND topic_names "${name}")
    set(topic_names "${topic_names}" PARENT_SCOPE)
    set(rows "")
  else()
    set(rows "${topic_${at}_caps},\n")
  endif()
  string(APPEND rows "          [\"${key}\", ${fact_${key}_name}, \"procedure\"]")
  set(topic_${at}_caps "${rows}" PARENT_SCOPE)
endfunction()

# The catalogue index at `path` with its one member "topics": [] filled with
# the noted topics in alphabetical order, laid out as the index lays out a
# model entry. The entry must be the one of the model `model_id`, and it must
# list `count` capabilities.
function(fill_catalogue path model_id count out)
  file(READ "${path}" text)
  string(REGEX MATCHALL "\"topics\"${ws}:${ws}\\[${ws}\\]" placeholders "${text}")
  list(LENGTH placeholders placeholder_count)
  if(NOT placeholder_count EQUAL 1)
    fail("${path} needs one member \"topics\": [] where the model's topics go")
  endif()

  set(sorted "${topic_names}")
  list(SORT sorted)
  set(topics "")
  foreach(name IN LISTS sorted)
    list(FIND topic_names "${name}" at)
    if(NOT topics STREQUAL "")
      string(APPEND topics ",\n")
    endif()
    json_text("${name}" name)
    string(APPEND topics "      {\n        \"name\": ${name},\n        \"caps\": [\n"
      "${topic_${at}_caps}\n        ]\n      }")
  endforeach()
  fill_placeholder("${text}" "${placeholders}" "\"topics\": [\n${topics}\n    ]" text)

  # The filled index must parse, and the model's entry list every capability.
  string(JSON entries ERROR_VARIABLE error LENGTH "${text}")
  if(error)
    fail("the filled catalogue index does not parse: ${error}")
  endif()
  set(listed -1)
  indices_of(${entries} entry_indices)
  foreach(entry IN LISTS entry_indices)
    string(JSON id ERROR_VARIABLE error GET "${text}" ${entry} id)
    if(id STREQUAL model_id)
      string(JSON topic_count LENGTH "${text}" ${entry} topics)
      set(listed 0)
      indices_of(${topic_count} topic_indices)
      foreach(topic IN LISTS topic_indices)
        string(JSON caps LENGTH "${text}" ${entry} topics ${topic} caps)
        math(EXPR listed "${listed} + ${caps}")
      endforeach()
    endif()
  endforeach()
  if(NOT listed EQUAL count)
    fail("the catalogue's entry of ${model_id} lists ${listed} capabilities, the model ${count}")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
