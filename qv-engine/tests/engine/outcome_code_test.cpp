// Outcome codes read from text: a known code becomes its Outcome and writes
// the same text back; any other text is kept as given.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/outcome_code.hpp"

namespace qv {
namespace {

TEST(OutcomeCode, KnownCodesReadAndWriteBack) {
  const struct {
    const char* text;
    Outcome outcome;
  } known[] = {
      {"SOLVED", Outcome::Solved},
      {"NEEDS_INPUT", Outcome::NeedsInput},
      {"INVALID_INPUT", Outcome::InvalidInput},
      {"AMBIGUOUS", Outcome::Ambiguous},
      {"OUT_OF_SCOPE", Outcome::OutOfScope},
      {"INTERNAL_ERROR", Outcome::InternalError},
      {"UNRECOGNIZED_FORMAT", Outcome::UnrecognizedFormat},
      {"MISSING_INPUT", Outcome::MissingInput},
      {"NO_SOLUTION", Outcome::NoSolution},
  };
  for (const auto& k : known) {
    const OutcomeCode code = OutcomeCode::read(k.text);
    EXPECT_EQ(code, k.outcome) << k.text;
    EXPECT_EQ(code, OutcomeCode(k.outcome)) << k.text;
    EXPECT_EQ(code.text(), k.text);
    EXPECT_FALSE(code.none()) << k.text;
  }
}

TEST(OutcomeCode, OtherTextsAreKeptAsGiven) {
  const struct {
    const char* text;
    bool none;
  } unknown[] = {
      {"solved", false},  // case counts
      {"SOLVED ", false},
      {"PENDING", false},
      {"", true},  // no code at all
  };
  for (const auto& u : unknown) {
    const OutcomeCode code = OutcomeCode::read(u.text);
    EXPECT_FALSE(code.known()) << u.text;
    EXPECT_EQ(code.text(), u.text);
    EXPECT_EQ(code.none(), u.none) << u.text;
    EXPECT_NE(code, Outcome::Solved) << u.text;
  }
  EXPECT_TRUE(OutcomeCode().none());
  EXPECT_EQ(OutcomeCode::read("PENDING"), OutcomeCode::read("PENDING"));
  EXPECT_NE(OutcomeCode::read("PENDING"), OutcomeCode::read("WAITING"));
}

}  // namespace
}  // namespace qv
