# Modules with declared dependencies.
#
#   qv_module(<target> DIR <folder> INCLUDE_ROOT <dir>
#             [DEPENDS <modules>...] [LINK <libraries>...])
#
# makes the library of one source folder (static, or interface when the folder
# holds only headers), links it to the modules it DEPENDS on and to the
# outside LINK libraries, and records the folder and its dependencies for the
# layer check. A module may depend only on modules declared before it, so the
# order of the declarations is the layering and no cycle can be written.
#
#   qv_add_layer_check()
#
# adds the test that fails when a file of a module includes a header of a
# module it does not depend on, directly or through its dependencies. Call it
# once every module is declared.

set(QV_CHECK_LAYERS_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/check_layers.cmake)

function(qv_module target)
  cmake_parse_arguments(PARSE_ARGV 1 M "" "DIR;INCLUDE_ROOT" "DEPENDS;LINK")
  if(NOT M_DIR OR NOT M_INCLUDE_ROOT)
    message(FATAL_ERROR "qv_module(${target}): DIR and INCLUDE_ROOT are required")
  endif()
  get_filename_component(dir ${M_DIR} ABSOLUTE)
  get_filename_component(root ${M_INCLUDE_ROOT} ABSOLUTE)
  get_property(declared GLOBAL PROPERTY QV_MODULES)

  # What the module may include: its dependencies and all they may include.
  set(allowed "")
  foreach(dep IN LISTS M_DEPENDS)
    if(NOT dep IN_LIST declared)
      message(FATAL_ERROR "qv_module(${target}): '${dep}' is not a module declared before it")
    endif()
    get_property(below GLOBAL PROPERTY QV_MODULE_ALLOWED_${dep})
    list(APPEND allowed ${dep} ${below})
  endforeach()
  list(REMOVE_DUPLICATES allowed)

  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${root})
    target_link_libraries(${target} PUBLIC ${M_DEPENDS} ${M_LINK})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${root})
    target_link_libraries(${target} INTERFACE ${M_DEPENDS} ${M_LINK})
  endif()

  set_property(GLOBAL APPEND PROPERTY QV_MODULES ${target})
  set_property(GLOBAL PROPERTY QV_MODULE_DIR_${target} ${dir})
  set_property(GLOBAL PROPERTY QV_MODULE_ROOT_${target} ${root})
  set_property(GLOBAL PROPERTY QV_MODULE_ALLOWED_${target} ${allowed})
endfunction()

function(qv_add_layer_check)
  get_property(modules GLOBAL PROPERTY QV_MODULES)
  set(map "# Written by qv_add_layer_check(): the modules and what each may include.\n")
  string(APPEND map "set(QV_MODULES ${modules})\n")
  foreach(m IN LISTS modules)
    get_property(dir GLOBAL PROPERTY QV_MODULE_DIR_${m})
    get_property(root GLOBAL PROPERTY QV_MODULE_ROOT_${m})
    get_property(allowed GLOBAL PROPERTY QV_MODULE_ALLOWED_${m})
    string(APPEND map "set(QV_MODULE_DIR_${m} \"${dir}\")\n")
    string(APPEND map "set(QV_MODULE_ROOT_${m} \"${root}\")\n")
    string(APPEND map "set(QV_MODULE_ALLOWED_${m} \"${allowed}\")\n")
  endforeach()
  set(map_file ${CMAKE_BINARY_DIR}/module_layers.cmake)
  file(WRITE ${map_file} "${map}")
  add_test(NAME module_layers COMMAND ${CMAKE_COMMAND} -DMAP=${map_file} -P ${QV_CHECK_LAYERS_SCRIPT})
endfunction()
