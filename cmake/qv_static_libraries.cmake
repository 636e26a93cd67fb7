# Programs started once per batch (engine-cli) link the libraries they share
# with the rest of the build from static archives: no dynamic loading, and no
# relocated pages of a shared ICU and C++ library to fault in at every start.
#
#   qv_static_libraries(<imported target> [AFTER <archives>...])
#
# makes the pkg-config target <imported target> give its static archives to a
# program whose QV_STATIC_LIBRARIES property is on, and its shared libraries
# to every other. AFTER names archives its own archives need that another
# target may list earlier (an archive is searched only for what is missing
# when the linker reaches it).
#
#   qv_link_statically(<executable>)
#
# turns the property on for <executable> and links the C++ runtime into it.
# Sanitizer, fuzz and thread-sanitizer builds keep every library shared.

function(qv_static_libraries target)
  cmake_parse_arguments(PARSE_ARGV 1 S "" "" "AFTER")
  get_target_property(shared ${target} INTERFACE_LINK_LIBRARIES)
  set(static_on "$<BOOL:$<TARGET_PROPERTY:QV_STATIC_LIBRARIES>>")
  set(libraries "")
  set(archives "")
  foreach(library ${shared})
    string(REGEX REPLACE "\\.so$" ".a" archive "${library}")
    if(archive STREQUAL library OR NOT EXISTS "${archive}")
      # Nothing to link in: the library stays as it is for every program.
      list(APPEND libraries "${library}")
      continue()
    endif()
    list(APPEND libraries "$<$<NOT:${static_on}>:${library}>")
    list(APPEND archives "${archive}")
  endforeach()
  foreach(archive ${archives} ${S_AFTER})
    list(APPEND libraries "$<${static_on}:${archive}>")
  endforeach()
  set_target_properties(${target} PROPERTIES INTERFACE_LINK_LIBRARIES "${libraries}")
endfunction()

function(qv_link_statically executable)
  if(QV_SANITIZE OR QV_FUZZ OR QV_TSAN)
    return()
  endif()
  set_target_properties(${executable} PROPERTIES QV_STATIC_LIBRARIES ON)
  target_link_options(${executable} PRIVATE -static-libstdc++ -static-libgcc)
endfunction()
