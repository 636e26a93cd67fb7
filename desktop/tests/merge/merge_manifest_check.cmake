# The manifest's merge step on a toy model of two topics, one document in
# each of the two layouts in use: the merged manifest and catalogue index must
# be toy/expected/, byte for byte, and every case of faults/ (the toy with the
# case's files put in place) must stop the merge with the text of its
# expect.txt. Run with cmake -P:
#   -DSCRIPT=<merge_manifest.cmake> -DCASES=<this folder> -DOUT=<scratch folder>
cmake_minimum_required(VERSION 3.25)

set(failures "")

# Merges the toy model at `toy` into `out`; sets `rc` and `error`.
function(merge toy out)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -DHEADER=${toy}/desktop/manifest.json -DDATA_DIR=${toy}/desktop/manifest
            -DTOPICS=alpha|beta -DMODEL_DATA_DIR=${toy}/model -DOUTPUT=${out}/manifest.json
            -DINDEX=${toy}/desktop/catalogue_index.json -DINDEX_OUTPUT=${out}/catalogue_index.json -P ${SCRIPT}
    RESULT_VARIABLE code ERROR_VARIABLE text)
  # The message comes wrapped over lines.
  string(REGEX REPLACE "[ \n]+" " " text "${text}")
  set(rc "${code}" PARENT_SCOPE)
  set(error "${text}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE "${OUT}")
merge("${CASES}/toy" "${OUT}/merged")
if(NOT rc EQUAL 0)
  list(APPEND failures "the toy does not merge: ${error}")
else()
  foreach(document manifest.json catalogue_index.json)
    file(READ "${CASES}/toy/expected/${document}" expected)
    file(READ "${OUT}/merged/${document}" merged)
    if(NOT merged STREQUAL expected)
      list(APPEND failures "${OUT}/merged/${document} is not toy/expected/${document}")
    endif()
  endforeach()
endif()

file(GLOB cases LIST_DIRECTORIES true "${CASES}/faults/*")
foreach(case IN LISTS cases)
  get_filename_component(name "${case}" NAME)
  set(toy "${OUT}/${name}")
  file(COPY "${CASES}/toy/" DESTINATION "${toy}")
  # file(COPY) passes over a file whose copy has the same time stamp, as a
  # fresh checkout gives: the case's files are copied over the toy's always.
  file(GLOB_RECURSE own RELATIVE "${case}" "${case}/*")
  foreach(file IN LISTS own)
    file(COPY_FILE "${case}/${file}" "${toy}/${file}")
  endforeach()
  file(STRINGS "${case}/expect.txt" expected)
  merge("${toy}" "${toy}/merged")
  string(FIND "${error}" "${expected}" found)
  if(rc EQUAL 0)
    list(APPEND failures "${name}: the merge went through")
  elseif(found EQUAL -1)
    list(APPEND failures "${name}: stopped with \"${error}\", not \"${expected}\"")
  endif()
endforeach()

if(failures)
  list(JOIN failures "\n" failures)
  message(FATAL_ERROR "${failures}")
endif()
