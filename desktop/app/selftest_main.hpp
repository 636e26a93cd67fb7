#pragma once
// --selftest: the self-test with an off-screen toolkit context for the
// formula measurements. Needs no display.

namespace qv::app {

int run_selftest();

}  // namespace qv::app
