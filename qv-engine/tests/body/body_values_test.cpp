// The shared builders as body handles, and the texts the procedure tests
// compare: kinds must stay apart in them, or a table would let 0 pass for 0.0.
#include <gtest/gtest.h>

#include <cmath>

#include "test_support/body_values.hpp"

namespace qv {
namespace {

using namespace test_support::body_values;

TEST(BodyValues, ShowKeepsKindsApart) {
  struct Case {
    V value;
    const char* shown;
  };
  const Case cases[] = {
      {I(0), "0"},          {F(0.0), "0.0"},          {F(-0.0), "-0.0"},
      {B(true), "True"},    {None(), "None"},         {S("a"), "'a'"},
      {Q(2, 4), "Fraction(1, 2)"},                    {Big10(20), "100000000000000000000"},
      {L({I(1), F(kInf)}), "[1, inf]"},               {T({I(1)}), "(1,)"},
  };
  for (const Case& c : cases) EXPECT_EQ(show(c.value.get()), c.shown);
  EXPECT_EQ(Big10(20).kind(), Kind::BigInt);
}

TEST(BodyValues, ShowNamesAnErrorByItsKind) {
  EXPECT_EQ(show(body::run_body([] { return I(1) / I(0); })), "ZeroDivision");
  EXPECT_EQ(show(body::run_body([]() -> V { body::raise_value("no root"); })), "Value: no root");
}

TEST(BodyValues, AsDoubleReadsOnlyFloats) {
  EXPECT_EQ(as_double(F(2.5).get()), 2.5);
  EXPECT_TRUE(std::isnan(as_double(I(2).get())));
  EXPECT_TRUE(std::isnan(as_double(PyError::value("x"))));
}

}  // namespace
}  // namespace qv
