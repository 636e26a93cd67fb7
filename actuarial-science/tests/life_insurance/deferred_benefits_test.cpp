/*
 * Checks the deferred insurance and deferred annuity bodies on a closing table, a rate, a
 * deferment u and an amount, against the repr of their dicts or their refusal texts.
 */
#include "life_insurance/deferred_benefits.hpp"

#include <gtest/gtest.h>

#include "life_insurance/body_cases.hpp"

namespace qv::act {
namespace {

using namespace test_support;

const char* const kDeferment = "Value: the deferment u must be a whole number of at least 0";
const char* const kBeyond = "Value: the deferment must end before the table closes";

// uEx is the survival to u, discounted: 0.9 / 1.05 = 0.857143 for u = 1 and 0.9 * 0.8 * 0.5 /
// 1.05^3 = 0.310982 for u = 3. u must stay below the table length; an open table is refused before
// the sum, and the sum before u.
TEST(DeferredBenefitsTest, Insurance) {
  expect_cases(body_of("act_deferred_insurance"), {
      {"worked example", args({four_years(), F(0.05), I(1), F(1000)}),
       "{'uA': 0.770419732519, 'EPV': 770.419732519, 'uEx': 0.857142857143}"},
      {"no deferment: the whole life insurance", args({four_years(), F(0.05), I(0), F(1000)}),
       "{'uA': 0.865657827757, 'EPV': 865.657827757, 'uEx': 1.0}"},
      {"the last year", args({four_years(), F(0.05), I(3), F(1000)}),
       "{'uA': 0.296172890925, 'EPV': 296.172890925, 'uEx': 0.310981535471}"},
      {"u at the end of the table", args({four_years(), F(0.05), I(4), F(1000)}), kBeyond},
      {"u negative", args({four_years(), F(0.05), I(-1), F(1000)}), kDeferment},
      {"u a whole float", args({four_years(), F(0.05), F(1.0), F(1000)}), kDeferment},
      {"sum before u", args({four_years(), F(0.05), I(-1), F(0)}), kSumMessage},
      {"open table first", args({L({F(0.9)}), F(0), I(-1), F(0)}), kCloseMessage},
  });
}

// For the one-entry table with no deferment the annuity-due pays 1 at time 0, so ua_due is 1.
TEST(DeferredBenefitsTest, Annuity) {
  expect_cases(body_of("act_deferred_annuity"), {
      {"worked example", args({four_years(), F(0.05), I(2), F(1000)}),
       "{'ua_due': 0.964042759961, 'EPV': 964.042759961}"},
      {"no deferment: the whole life annuity", args({four_years(), F(0.05), I(0), F(1000)}),
       "{'ua_due': 2.8211856171, 'EPV': 2821.1856171}"},
      {"one-entry table", args({L({F(1)}), F(0.05), I(0), F(1000)}), "{'ua_due': 1.0, 'EPV': 1000.0}"},
      {"u at the end of the table", args({L({F(1)}), F(0.05), I(1), F(1000)}), kBeyond},
      {"payment before u", args({four_years(), F(0.05), I(-1), F(0)}), kPaymentMessage},
  });
}

}  // namespace
}  // namespace qv::act
