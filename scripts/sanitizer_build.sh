# The sanitizer build in build-sanitize/, sourced by test.sh and fuzz.sh:
# clang-15 with ASan and UBSan, every library also instrumented for coverage,
# so that one build holds both the test suite and the fuzz targets. Compiled
# without optimisation: on a two-core machine that is a third less time, and
# the suite still runs in a minute or two.
sanitizer_dir=build-sanitize

configure_sanitizer_build() {
  cmake -S . -B "$sanitizer_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O0 -gline-tables-only -DNDEBUG" \
    -DCMAKE_CXX_COMPILER=clang++-15 -DQV_SANITIZE=ON -DQV_FUZZ=ON -DQV_BUILD_TESTS=ON "$@"
}
