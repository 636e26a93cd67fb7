# Registers a GoogleTest program with ctest.
#
# By default every test is its own ctest entry (found when ctest starts), which
# is what a developer wants when a single case fails. With QV_TEST_SHARDS=N the
# program is instead run as N shards of its cases: a sanitizer build spends
# about a second starting each process, so a run of two thousand one-case
# processes costs more than the cases themselves.
set(QV_TEST_SHARDS 0 CACHE STRING "Run each test program as this many shards (0: one ctest entry per case)")

# qv_add_gtests(<target> [ENVIRONMENT <var=value>...])
function(qv_add_gtests target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "ENVIRONMENT")
  # GoogleTest's header is most of what a small test file costs to compile.
  target_precompile_headers(${target} PRIVATE <gtest/gtest.h> <cmath> <limits> <optional> <string> <variant> <vector>)
  # The tests' own code is compiled without optimisation in every build: the
  # code under test is the libraries', built as configured, and optimising
  # the test files costs a third of their build time.
  target_compile_options(${target} PRIVATE -O0)
  if(QV_TEST_SHARDS GREATER 0)
    math(EXPR last "${QV_TEST_SHARDS} - 1")
    foreach(index RANGE 0 ${last})
      set(name ${target}_shard_${index})
      add_test(NAME ${name} COMMAND ${target})
      set_tests_properties(${name} PROPERTIES ENVIRONMENT
        "GTEST_TOTAL_SHARDS=${QV_TEST_SHARDS};GTEST_SHARD_INDEX=${index};${arg_ENVIRONMENT}")
    endforeach()
  elseif(arg_ENVIRONMENT)
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "${arg_ENVIRONMENT}")
  else()
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
  endif()
endfunction()
