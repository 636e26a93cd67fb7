#include "pages/answer_block.hpp"

#include <gtest/gtest.h>

#include <string>

namespace qv::app {
namespace {

TEST(OutcomeHeading, EachCodeHasItsHeading) {
  const struct {
    const char* outcome;
    const char* heading;
  } cases[] = {
      {"SOLVED", "Answer"},
      {"NEEDS_INPUT", "A value is missing"},  // what the engine sends for a missing input
      {"MISSING_INPUT", "A value is missing"},
      {"NO_SOLUTION", "No admissible answer"},
      {"INVALID_INPUT", "An input cannot be used"},
      {"UNRECOGNIZED_FORMAT", "Not understood"},
      {"AMBIGUOUS", "More than one reading"},
      {"OUT_OF_SCOPE", "Outside this model"},
      {"INTERNAL_ERROR", "Not computed"},
      {"solved", "Not computed"},
      {"SOLVED ", "Not computed"},
      {"", "Not computed"},
  };
  for (const auto& c : cases) EXPECT_EQ(outcome_heading(OutcomeCode::read(c.outcome)), c.heading) << c.outcome;
}

TEST(ElapsedText, DecimalsByMagnitude) {
  const struct {
    double ms;
    const char* text;
  } cases[] = {
      {0.5, "Computed in 0.50 ms on this computer."},
      {0.004, "Computed in 0.00 ms on this computer."},
      {12.34, "Computed in 12.3 ms on this computer."},
      {1.0, "Computed in 1.0 ms on this computer."},
      {250.0, "Computed in 250 ms on this computer."},
      {100.0, "Computed in 100 ms on this computer."},
      {1234.5678, "Computed in 1234.5678 ms on this computer."},
      {1e20, "Computed in 100000000000000000000 ms on this computer."},
  };
  for (const auto& c : cases) EXPECT_EQ(elapsed_text(c.ms), c.text) << c.ms;
}

TEST(ShownValueText, LongValuesAreCutAfter1500Characters) {
  const std::string exact(1500, '7');
  EXPECT_EQ(shown_value_text(exact), exact);
  EXPECT_EQ(shown_value_text(exact + "8"), exact + " \u2026");
  // Characters, not bytes: 1500 two-byte letters are kept whole.
  std::string greek;
  for (int i = 0; i < 1500; ++i) greek += "\u03b2";
  EXPECT_EQ(shown_value_text(greek), greek);
  EXPECT_EQ(shown_value_text(greek + "x"), greek + " \u2026");
  EXPECT_EQ(shown_value_text(""), "");
}

TEST(CopyText, RawDigitsAndUnit) {
  qv::desk::ValueRow row{"i", "rate", "5.12%", "0.0512", "%"};
  EXPECT_EQ(copy_text(row), "0.0512 %");
  row.unit.clear();
  EXPECT_EQ(copy_text(row), "0.0512");
}

}  // namespace
}  // namespace qv::app
