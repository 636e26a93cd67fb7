#pragma once
// The self-test of --selftest: every capability computed from its worked
// example with its figures, every example question read back, every formula
// typeset off screen; a plain-text report and the exit code.
#include "selftest/selftest_env.hpp"

namespace qv::desk {

// 0 when the report ends with PASS, 1 with FAIL.
int run_selftest(const SelftestEnv& env);

// Threads for the computing: the processors reported, at most 8, and 2 when
// the number is unknown (0).
unsigned selftest_threads(unsigned processors);

}  // namespace qv::desk
