/*
 * Tests runner diagnostics: residual_text writes a residual in positional decimal with no
 * exponent, and debug_line writes a line only while the debug variable is present.
 */
#include "runner/runner_diagnostics.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "debug_stream.hpp"

namespace qv::act {
namespace {

TEST(RunnerDiagnosticsTest, ResidualText) {
  struct Case {
    double residual;
    std::string want;
  };
  // 1.5e-300 comes out as 299 zeros after the point and then "15", the value just above 1e-9 keeps
  // enough digits to differ from it, and whole numbers drop any ".0".
  const Case cases[] = {
      {0.0, "0"},
      {2e-9, "0.000000002"},
      {1e-9, "0.000000001"},
      {std::nextafter(1e-9, 1.0), "0.0000000010000000000000003"},
      {1.5e-300, "0." + std::string(299, '0') + "15"},
      {0.125, "0.125"},
      {1.0, "1"},
      {123.25, "123.25"},
      {1e22, "10000000000000000000000"},
      {std::numeric_limits<double>::infinity(), "inf"},
      {std::numeric_limits<double>::quiet_NaN(), "NaN"},
  };
  for (const Case& c : cases) EXPECT_EQ(residual_text(c.residual), c.want) << c.residual;
}

TEST(RunnerDiagnosticsTest, LinesOnlyWhileTheVariableIsPresent) {
  {
    // nullopt stands for the variable being absent, so nothing is written.
    test_support::DebugStream debug(std::nullopt);
    debug_line("check error: ", "Other(\"x\")");
    EXPECT_EQ(debug.text(), "");
  }
  {
    test_support::DebugStream debug("");  // present with the empty value counts
    debug_line("check error: ", "Other(\"x\")");
    EXPECT_EQ(debug.text(), "check error: Other(\"x\")\n");
  }
}

}  // namespace
}  // namespace qv::act
