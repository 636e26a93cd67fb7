// The claims matrix check on tables the engine's matrix input never hands
// over: empty, with empty rows, with entries that are not finite numbers.
#include "credibility/claims_matrix.hpp"

#include <gtest/gtest.h>

#include <string>

#include "test_support/body_values.hpp"

namespace qv::act {
namespace {

using namespace qv::test_support::body_values;

std::string checked(const V& table, const char* name) {
  return show(body::run_body([&] {
    check_claims_matrix(table, S(name));
    return V();
  }));
}

constexpr const char* kSize = "Value: the data needs at least two risks (rows) and two periods (columns)";

TEST(ClaimsMatrixTest, Sizes) {
  EXPECT_EQ(checked(L({L({F(1), F(2)}), L({F(3), F(4)})}), "the data"), "None");
  // No row is read from an empty table, so there is no index error.
  EXPECT_EQ(checked(L({}), "the data"), kSize);
  EXPECT_EQ(checked(L({L({}), L({})}), "the data"), kSize);
  EXPECT_EQ(checked(L({L({F(5), F(6), F(7)})}), "the data"), kSize);
  EXPECT_EQ(checked(L({L({F(5)}), L({F(6)}), L({F(7)})}), "the data"), kSize);
}

TEST(ClaimsMatrixTest, EntriesThatAreNotFinite) {
  EXPECT_EQ(checked(L({L({F(1), F(2), F(kNaN)}), L({F(kInf), F(4), F(5)})}), "the exposures"),
            "Value: every entry of the exposures must be a finite number");
  EXPECT_EQ(checked(L({L({F(1), F(2)}), L({F(3), B(true)})}), "the losses per exposure"),
            "Value: every entry of the losses per exposure must be a finite number");
  // The size check comes first.
  EXPECT_EQ(checked(L({L({F(kNaN), F(2)})}), "the data"), kSize);
}

TEST(ClaimsMatrixTest, TheNameJoinsTheMessageAsItIs) {
  EXPECT_EQ(checked(L({}), "the exposures"),
            "Value: the exposures needs at least two risks (rows) and two periods (columns)");
}

}  // namespace
}  // namespace qv::act
