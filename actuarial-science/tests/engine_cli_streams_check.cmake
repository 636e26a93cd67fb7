# Runs engine-cli where its standard input cannot be read or its standard
# output cannot be written, through sh for the redirections: each run must
# say on standard error what failed and end with status 1, never 0.
set(request [=[{"key":"act_perpetuity","inputs":{"i":"0.05"},"target":null}]=])
set(subcommands "compute" "figures" "search" "ask")
set(arguments "${request}" "${request}" "perpetuity" "Perpetuity: i = 0.05")

set(no_space "engine-cli: cannot write standard output: No space left on device\n")
set(is_dir "engine-cli: cannot read standard input: Is a directory\n")
set(closed_in "engine-cli: cannot read standard input: Bad file descriptor\n")
set(closed_out "engine-cli: cannot write standard output: Bad file descriptor\n")

# $1 the tool, $2 the subcommand, $3 its argument or the one line of input.
function(expect_failure script message)
  execute_process(COMMAND sh -c "${script}" engine-cli-check ${CLI} ${ARGN}
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc EQUAL 1 OR NOT err STREQUAL message OR NOT out STREQUAL "")
    message(SEND_ERROR "'${script}' with ${ARGN}: exit ${rc}, stderr '${err}', stdout '${out}'")
  endif()
endfunction()

foreach(sub arg IN ZIP_LISTS subcommands arguments)
  expect_failure([=["$1" "$2" "$3" > /dev/full]=] "${no_space}" ${sub} "${arg}")
  expect_failure([=[printf '%s\n' "$3" | "$1" "$2" - > /dev/full]=] "${no_space}" ${sub} "${arg}")
  expect_failure([=["$1" "$2" - < /]=] "${is_dir}" ${sub} "${arg}")
  expect_failure([=["$1" "$2" - <&-]=] "${closed_in}" ${sub} "${arg}")
endforeach()
expect_failure([=["$1" "$2" "$3" >&-]=] "${closed_out}" compute "${request}")

# Nothing to write: a closed standard output loses nothing.
execute_process(COMMAND sh -c [=["$1" compute - < /dev/null >&-]=] engine-cli-check ${CLI}
                ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT err STREQUAL "")
  message(SEND_ERROR "no input and no output: exit ${rc}, stderr '${err}'")
endif()
