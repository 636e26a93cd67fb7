# Fails when a file of a module includes a header of a module that is not
# among its dependencies (see qv_module.cmake). Run as
#   cmake -DMAP=<module_layers.cmake> -P check_layers.cmake
# An include is looked up as the compiler does for quoted includes: next to
# the including file first, then under each module's include root. Headers
# outside every module (system and third-party headers) are not checked.
cmake_minimum_required(VERSION 3.25)

if(NOT MAP)
  message(FATAL_ERROR "check_layers: MAP is required")
endif()
include(${MAP})

set(roots "")
foreach(m IN LISTS QV_MODULES)
  list(APPEND roots ${QV_MODULE_ROOT_${m}})
endforeach()
list(REMOVE_DUPLICATES roots)

# The module that owns the file at `path`, or "" when none does.
function(owner_of path out)
  set(found "")
  set(found_length 0)
  foreach(m IN LISTS QV_MODULES)
    set(dir "${QV_MODULE_DIR_${m}}/")
    string(LENGTH "${dir}" length)
    string(FIND "${path}" "${dir}" at)
    # The deepest folder wins, should modules ever nest.
    if(at EQUAL 0 AND length GREATER found_length)
      set(found ${m})
      set(found_length ${length})
    endif()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

set(violations "")
set(checked 0)
foreach(m IN LISTS QV_MODULES)
  file(GLOB_RECURSE files "${QV_MODULE_DIR_${m}}/*.hpp" "${QV_MODULE_DIR_${m}}/*.h" "${QV_MODULE_DIR_${m}}/*.cpp")
  foreach(file IN LISTS files)
    math(EXPR checked "${checked} + 1")
    get_filename_component(here ${file} DIRECTORY)
    file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*$" "\\1" header "${line}")
      set(resolved "")
      foreach(base IN ITEMS ${here} ${roots})
        if(EXISTS "${base}/${header}")
          get_filename_component(resolved "${base}/${header}" ABSOLUTE)
          break()
        endif()
      endforeach()
      if(NOT resolved)
        continue()
      endif()
      owner_of("${resolved}" owner)
      if(owner STREQUAL "" OR owner STREQUAL m)
        continue()
      endif()
      if(NOT owner IN_LIST QV_MODULE_ALLOWED_${m})
        file(RELATIVE_PATH shown ${QV_MODULE_ROOT_${m}} ${file})
        string(APPEND violations "  ${shown} (${m}) includes \"${header}\" of ${owner}\n")
      endif()
    endforeach()
  endforeach()
endforeach()

if(violations)
  message(FATAL_ERROR "Includes of modules that are not declared dependencies:\n${violations}"
                      "Declare the dependency in qv_module() if it points downward, else move the code to its owner.")
endif()
message(STATUS "check_layers: ${checked} files keep to their declared dependencies")
