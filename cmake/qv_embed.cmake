# qv_embed_file(INPUT <file> OUTPUT <source> NAMESPACE <ns> FUNCTION <name> HEADER <include> COMMENT <text>)
# Compiles a file's bytes into the program: OUTPUT defines `<ns>::<name>()`,
# declared in HEADER, returning them as a std::string_view.
function(qv_embed_file)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "INPUT;OUTPUT;NAMESPACE;FUNCTION;HEADER;COMMENT" "")
  set(script ${PROJECT_SOURCE_DIR}/cmake/embed_document.cmake)
  add_custom_command(
    OUTPUT ${arg_OUTPUT}
    COMMAND ${CMAKE_COMMAND} -DINPUT=${arg_INPUT} -DOUTPUT=${arg_OUTPUT}
            -DNAMESPACE=${arg_NAMESPACE} -DFUNCTION=${arg_FUNCTION} -DHEADER=${arg_HEADER} -P ${script}
    DEPENDS ${arg_INPUT} ${script}
    COMMENT "${arg_COMMENT}"
    VERBATIM)
endfunction()
