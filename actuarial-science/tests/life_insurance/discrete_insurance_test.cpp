/*
 * Checks the discrete whole-life, term and endowment insurance bodies. Each body is fetched by key
 * and run by expect_cases over labelled argument lists, and the shown result must match the
 * expected text: either a dict of actuarial values or a refusal message. Worked values sit beside
 * edge cases of certain death, empty or open tables, and a bad rate, sum or term. Cases with two
 * bad inputs settle which check runs first.
 */
#include "life_insurance/discrete_insurance.hpp"

#include <gtest/gtest.h>

#include "life_insurance/body_cases.hpp"

namespace qv::act {
namespace {

using namespace test_support;

// Expected refusal for an empty table, L({}), in the whole-life cases below.
const char* const kEmpty = "Value: give at least one death probability";

// A single entry of 1 puts death in year 1, so A = v = 1/1.05 = 0.952380952381, A2 = v^2 =
// 0.907029478458 and EPV = 1000 v. The last two cases pair a bad table with a bad rate, then a bad
// rate with a bad sum, so the table is checked before the rate and the rate before the sum.
TEST(DiscreteInsuranceTest, WholeLife) {
  expect_cases(body_of("act_whole_life_insurance"), {
      {"worked example", args({four_years(), F(0.05), F(1000)}),
       "{'A': 0.865657827757, 'A2': 0.751089106428, 'EPV': 865.657827757, 'sd': 41.5407230434}"},
      {"certain death in year 1", args({L({F(1)}), F(0.05), F(1000)}),
       "{'A': 0.952380952381, 'A2': 0.907029478458, 'EPV': 952.380952381, 'sd': 0.0}"},
      // v^5 and (v*v)^5 differ in their last bits: the variance is 0 all the same.
      {"certain death in year 5", args({L({F(0), F(0), F(0), F(0), F(1)}), F(0.05), F(1000)}),
       "{'A': 0.783526166468, 'A2': 0.613913253541, 'EPV': 783.526166468, 'sd': 0.0}"},
      {"empty table", args({L({}), F(0.05), F(1000)}), kEmpty},
      {"NaN entry", args({L({F(kNaN), F(1)}), F(0.05), F(1000)}), kRangeMessage},
      {"bool entry", args({L({B(true)}), F(0.05), F(1000)}), kRangeMessage},
      {"open table", args({L({F(0.1), F(0.2), F(0.5)}), F(0.05), F(1000)}), kCloseMessage},
      {"rate NaN", args({four_years(), F(kNaN), F(1000)}), kRateMessage},
      {"sum infinite", args({four_years(), F(0.05), F(kInf)}), kSumMessage},
      {"table before rate", args({L({F(2)}), F(0), F(0)}), kRangeMessage},
      {"rate before sum", args({four_years(), F(1), F(0)}), kRateMessage},
  });
}

// With n = 4 the term gives the same values as the whole-life worked example, so a term reaching
// the end of the table equals whole life. n must be an integer of at least 1, since 3.0 and true
// are refused, and no longer than the table. Entries past the term are still checked: 1.5 in the
// second place is refused with n = 1.
TEST(DiscreteInsuranceTest, Term) {
  expect_cases(body_of("act_term_insurance"), {
      {"worked example", args({four_years(), F(0.05), I(2), F(1000)}),
       "{'A1': 0.258503401361, 'A1_2': 0.238789393308, 'EPV': 258.503401361, 'sd': 414.687092629}"},
      {"whole table", args({four_years(), F(0.05), I(4), F(1000)}),
       "{'A1': 0.865657827757, 'A1_2': 0.751089106428, 'EPV': 865.657827757, 'sd': 41.5407230434}"},
      {"no deaths in the term", args({L({F(0), F(0), F(0.5)}), F(0.05), I(2), F(1000)}),
       "{'A1': 0.0, 'A1_2': 0.0, 'EPV': 0.0, 'sd': 0.0}"},
      {"n 0", args({four_years(), F(0.05), I(0), F(1000)}), kTermMessage},
      {"n a whole float", args({four_years(), F(0.05), F(3.0), F(1000)}), kTermMessage},
      {"n a bool", args({four_years(), F(0.05), B(true), F(1000)}), kTermMessage},
      {"n past the table", args({L({F(0.1), F(0.2)}), F(0.05), I(3), F(1000)}), kCoverMessage},
      {"entries checked past the term", args({L({F(0.1), F(1.5)}), F(0.05), I(1), F(1000)}), kRangeMessage},
  });
}

// A = A1 + nEx, so 0.258503401361 + 0.65306122449 = 0.91156462585. With a zero table, A is the
// pure endowment v^5 at 6%, 0.747258172866, and EPV = 50000 times that = 37362.9086433. A death
// certain in year 1 leaves nEx at 0 and A = v. The bad entry is reported before the bad n = 9.
TEST(DiscreteInsuranceTest, Endowment) {
  expect_cases(body_of("act_endowment_insurance"), {
      {"two years", args({four_years(), F(0.05), I(2), F(1000)}),
       "{'A': 0.91156462585, 'A1': 0.258503401361, 'nEx': 0.65306122449, 'A2': 0.831135175158, 'EPV': "
       "911.56462585, 'sd': 13.6054421769}"},
      // Nothing to pay but the pure endowment: a certain amount at a certain time.
      {"zero table", args({L({F(0), F(0), F(0), F(0), F(0)}), F(0.06), I(5), F(50000)}),
       "{'A': 0.747258172866, 'A1': 0.0, 'nEx': 0.747258172866, 'A2': 0.558394776915, 'EPV': 37362.9086433, "
       "'sd': 0.0}"},
      {"certain death in year 1", args({L({F(1), F(0.5)}), F(0.05), I(2), F(1000)}),
       "{'A': 0.952380952381, 'A1': 0.952380952381, 'nEx': 0.0, 'A2': 0.907029478458, 'EPV': 952.380952381, "
       "'sd': 0.0}"},
      {"n past the table", args({four_years(), F(0.05), I(5), F(1000)}), kCoverMessage},
      {"n 0", args({four_years(), F(0.05), I(0), F(1000)}), kTermMessage},
      {"bad entry before bad n", args({L({F(-0.1)}), F(0.05), I(9), F(1000)}), kRangeMessage},
      {"rate 0", args({four_years(), F(0), I(2), F(1000)}), kRateMessage},
      {"sum negative", args({four_years(), F(0.05), I(2), F(-1)}), kSumMessage},
  });
}

}  // namespace
}  // namespace qv::act
