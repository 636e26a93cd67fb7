// The reserve, two-life and decrement bodies called as the dispatcher calls
// them, for what a request cannot reach: inputs the engine's coercion refuses
// first (durations below their bounds, bools, values that are not finite),
// and exact figures the rounding of an answer would hide.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "procedure_bodies.hpp"
#include "test_support/body_values.hpp"

namespace qv::act {
namespace {

using namespace qv::test_support::body_values;
using namespace qv::act::test_support;

V table() { return L({F(0.1), F(0.2), F(0.5), F(1.0)}); }
V term_table() { return L({F(0.01), F(0.02), F(0.04), F(0.08)}); }

constexpr const char* kDuration0 = "Value: the policy duration t must be a whole number of at least 0";

TEST(ReserveBodiesTest, DurationsMustBeWholeNumbers) {
  struct Case {
    const char* key;
    std::initializer_list<V> inputs;
    const char* want;
  } cases[] = {
      {"act_reserve_whole_life", {table(), F(0.05), F(1000), I(-1)}, kDuration0},
      {"act_reserve_whole_life", {table(), F(0.05), F(1000), F(1.0)}, kDuration0},
      {"act_reserve_whole_life", {table(), F(0.05), F(1000), B(true)}, kDuration0},
      {"act_reserve_term", {term_table(), F(0.05), I(4), F(1000), I(-1)}, kDuration0},
      {"act_reserve_term", {term_table(), F(0.05), I(0), F(1000), I(0)},
       "Value: the term n must be a whole number of at least 1"},
      {"act_reserve_endowment", {table(), F(0.05), I(3), F(1000), I(-1)}, kDuration0},
      {"act_reserve_endowment", {table(), F(0.05), F(3.0), F(1000), I(1)},
       "Value: the term n must be a whole number of at least 1"},
      {"act_retrospective_reserve", {table(), F(0.05), F(1000), F(450), I(0)},
       "Value: the policy duration t must be a whole number of at least 1"},
      {"act_gross_premium_reserve", {table(), F(0.05), F(1000), F(0.4), F(0.05), F(10), F(20), I(-1)}, kDuration0},
      {"act_gross_premium_reserve", {table(), F(0.05), F(1000), F(0.4), F(0.05), F(10), F(20), F(1.0)},
       kDuration0},
  };
  for (const Case& c : cases) EXPECT_EQ(run(c.key, c.inputs), c.want) << c.key;
}

TEST(ReserveBodiesTest, ValuesThatAreNotFinite) {
  struct Case {
    const char* key;
    std::initializer_list<V> inputs;
    const char* want;
  } cases[] = {
      {"act_reserve_whole_life", {L({F(0.1), F(kNaN), F(1.0)}), F(0.05), F(1000), I(0)},
       "Value: every death probability q must lie between 0 and 1"},
      {"act_reserve_term", {term_table(), F(kInf), I(4), F(1000), I(2)},
       "Value: the interest rate i must lie between 0 and 100% (write 5% or 0.05)"},
      {"act_policy_value_recursion", {F(kNaN), F(50), F(5), F(0.05), F(0.01), F(1000), F(0)},
       "Value: every input must be a finite number"},
      {"act_policy_value_recursion", {F(100), F(50), F(5), F(0.05), F(kNaN), F(1000), F(0)},
       "Value: q must lie between 0 and 1 (below 1)"},
      {"act_policy_value_recursion", {F(100), F(50), F(5), F(0.05), F(0.01), F(1000), F(kInf)},
       "Value: the settlement expense E must be zero or positive"},
      {"act_thiele_endowment", {F(kNaN), F(0.05), F(20), F(1000), F(10)},
       "Value: the force of mortality must lie between 0 and 1"},
      {"act_thiele_endowment", {F(0.02), F(0.05), F(kInf), F(1000), F(10)},
       "Value: the term n must lie between 0 and 100 years"},
      {"act_thiele_endowment", {F(0.02), F(0.05), F(20), F(1000), F(kNaN)}, "Value: t must lie between 0 and n"},
      {"act_single_to_multiple_decrement", {F(kNaN), F(0.2)}, "Value: every input must be a finite number"},
      {"act_multiple_decrement_to_single", {F(0.1), F(kInf)}, "Value: both decrement probabilities must be positive"},
      {"act_gross_premium_reserve", {table(), F(0.05), F(1000), F(kNaN), F(0.05), F(10), F(20), I(1)},
       "Value: every input must be a finite number"},
      {"act_gross_premium_reserve", {table(), F(0.05), F(1000), F(0.4), F(0.05), F(kInf), F(20), I(1)},
       "Value: the per-policy expense c and the settlement expense E must be zero or positive"},
      {"act_makeham_continuous_whole_life", {F(0.00022), F(2.7e-06), F(1.124), F(kNaN), F(0.05), F(1e5), F(10)},
       "Value: the age x must lie between 0 and 120"},
      {"act_makeham_continuous_whole_life", {F(kInf), F(2.7e-06), F(1.124), F(50), F(0.05), F(1e5), F(10)},
       "Value: Makeham's A must be zero or positive"},
      {"act_makeham_continuous_whole_life", {F(0.00022), F(2.7e-06), F(1.124), F(50), F(0.05), F(kNaN), F(10)},
       "Value: the sum insured S must be a positive number"},
  };
  for (const Case& c : cases) EXPECT_EQ(run(c.key, c.inputs), c.want) << c.key;
}

// At issue the equivalence principle makes the net premium reserve nil:
// the float zero, not the rounding residue of S A - P a.
TEST(ReserveBodiesTest, ReservesAtIssueAreExactlyZero) {
  // Worked out, these would leave 1.4e-14, -1.1e-13, -1.1e-13 and -7.3e-12.
  EXPECT_EQ(run("act_reserve_term", {term_table(), F(0.05), I(4), F(1000), I(0)}),
            "{'V': 0.0, 'P': 33.7174063072}");
  EXPECT_EQ(run("act_reserve_endowment", {table(), F(0.05), I(3), F(1000), I(0)}),
            "{'V': 0.0, 'P': 350.754936121}");
  EXPECT_EQ(run("act_reserve_whole_life", {table(), F(0.04), F(1000), I(0)}),
            "{'V': 0.0, 'P': 312.279815732, 'A_t': 0.890342162389, 'a_due_t': 2.85110377788}");
  EXPECT_EQ(run("act_thiele_endowment", {F(0.092), F(0.007), F(30), F(50000), F(0.0)}),
            "{'P': 4867.68448642, 'A_bar': 0.932920436084, 'a_bar': 9.58279484513, 'V': 0.0}");
}

// At the end of the term the term reserve is nil and the endowment reserve is
// the sum insured itself; the premium is that of every other duration.
TEST(ReserveBodiesTest, ReservesAtTheEndOfTheTerm) {
  EXPECT_EQ(run("act_reserve_term", {term_table(), F(0.05), I(4), F(1000), I(4)}),
            "{'V': 0.0, 'P': 33.7174063072}");
  EXPECT_EQ(run("act_reserve_endowment", {table(), F(0.05), I(3), F(1234.5), I(3)}),
            "{'V': 1234.5, 'P': 433.006968641}");
  EXPECT_EQ(run("act_thiele_endowment", {F(0.02), F(0.05), F(20), F(1000), F(20)}),
            "{'P': 42.9117572531, 'A_bar': 0.461854974244, 'a_bar': 10.7629005151, 'V': 1000.0}");
}

// When (mu + delta) n is below the rounding of 1 the annuity is 0: a refusal,
// not a division by zero.
TEST(ReserveBodiesTest, ThieleRefusesForcesAndTermTooSmallToValue) {
  const char* want = "Value: (mu + delta) times n is too small to compute: give a longer term n or larger forces";
  EXPECT_EQ(run("act_thiele_endowment", {F(1e-9), F(1e-9), F(1e-8), F(1000), F(0.0)}), want);
  EXPECT_EQ(run("act_thiele_endowment", {F(5e-324), F(5e-324), F(1e-300), F(1000), F(0.0)}), want);
  // Just above the rounding of 1 the annuity is no longer 0 and is valued.
  EXPECT_NE(run("act_thiele_endowment", {F(1e-9), F(1e-9), F(1e-6), F(1000), F(0.0)}), want);
}

}  // namespace
}  // namespace qv::act
