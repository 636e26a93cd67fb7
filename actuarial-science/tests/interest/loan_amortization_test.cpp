/*
 * Checks the loan amortization body, called through a helper with the loan L, rate i, term n and
 * payment number t, against the repr of its dict. The dict holds the level payment R, the interest
 * and principal parts of payment t, the balance after it and the total interest. Cases cover
 * ordinary schedules, the first and last payments and the longest term. They also cover tiny
 * rates, whose expected figures keep digits that the commented closed forms lose, and refusals
 * together with their order.
 */
#include "interest/loan_amortization.hpp"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "procedure_bodies.hpp"
#include "test_support/body_values.hpp"

namespace qv::act {
namespace {

using namespace qv::test_support::body_values;
using namespace qv::act::test_support;

PyResult loan(V L, V i, V n, V t) { return body_of("act_loan_amortization")({L.get(), i.get(), n.get(), t.get()}); }

struct LoanCase {
  const char* label;
  V L, i, n, t;
  std::string want;  // repr of the finished dict, or the error
};

void expect_cases(const std::initializer_list<LoanCase>& cases) {
  for (const LoanCase& c : cases) EXPECT_EQ(show(loan(c.L, c.i, c.n, c.t)), c.want) << c.label;
}

// Traced: the first payment's interest is L * i = 6000 and its principal R - 6000 = 2718.46,
// leaving 97281.54; total interest is n R - L = 20 * 8718.4557 - 100000 = 74369.11. The last
// payment's principal is R v, 1577.354 / 1.1 = 1433.958, leaving balance 0. A single payment is L
// (1 + i) = 5500. Over 1000 years at 5% R shows as L i = 5000, so total interest is 1000 * 5000 -
// 100000 = 4900000.
TEST(LoanAmortizationTest, Schedules) {
  expect_cases({
      {"twenty years", F(100000), F(0.06), I(20), I(5),
       "{'R': 8718.45569769, 'interest_t': 5286.46801258, 'principal_t': 3431.98768511, "
       "'balance_t': 84675.8125245, 'total_interest': 74369.1139537}"},
      {"four years", F(5000), F(0.1), I(4), I(2),
       "{'R': 1577.35401853, 'interest_t': 392.264598147, 'principal_t': 1185.08942038, "
       "'balance_t': 2737.55656109, 'total_interest': 1309.41607412}"},
      {"first payment", F(5000), F(0.1), I(4), I(1),
       "{'R': 1577.35401853, 'interest_t': 500.0, 'principal_t': 1077.35401853, "
       "'balance_t': 3922.64598147, 'total_interest': 1309.41607412}"},
      {"first of twenty", F(100000), F(0.06), I(20), I(1),
       "{'R': 8718.45569769, 'interest_t': 6000.0, 'principal_t': 2718.45569769, "
       "'balance_t': 97281.5443023, 'total_interest': 74369.1139537}"},
      {"last payment", F(5000), F(0.1), I(4), I(4),
       "{'R': 1577.35401853, 'interest_t': 143.395819866, 'principal_t': 1433.95819866, "
       "'balance_t': 0.0, 'total_interest': 1309.41607412}"},
      {"one payment", F(5000), F(0.1), I(1), I(1),
       "{'R': 5500.0, 'interest_t': 500.0, 'principal_t': 5000.0, 'balance_t': 0.0, 'total_interest': 500.0}"},
      {"longest term", F(100000), F(0.05), I(1000), I(1000),
       "{'R': 5000.0, 'interest_t': 238.095238095, 'principal_t': 4761.9047619, 'balance_t': 0.0, "
       "'total_interest': 4900000.0}"},
      // The closed forms lose the interest part's complement: R - i B gave
      // -4.54747350886e-13, a negative repayment.
      {"high rate, long term", F(5000), F(0.65), I(100), I(1),
       "{'R': 3250.0, 'interest_t': 3250.0, 'principal_t': 5.80081399089e-19, 'balance_t': 5000.0, "
       "'total_interest': 320000.0}"},
      // The rate just below the switch to the stable forms.
      {"just below 1%", F(100000), F(0.0099), I(1), I(1),
       "{'R': 100990.0, 'interest_t': 990.0, 'principal_t': 100000.0, 'balance_t': 0.0, 'total_interest': 990.0}"},
  });
}

// As the rate falls R nears L / n = 100 and the total interest nears L i (n + 1) / 2: 1000 * 1e-12
// * 5.5 = 5.5e-9 and 1000 * 1e-6 * 5.5 = 0.0055, both kept positive.
TEST(LoanAmortizationTest, TinyRatesKeepTheirDigits) {
  expect_cases({
      // The closed forms gave R 99.991110732 and total_interest -0.0888926797301.
      {"1e-12", F(1000), F(1e-12), I(10), I(5),
       "{'R': 100.000000001, 'interest_t': 6.00000000001e-10, 'principal_t': 100.0, "
       "'balance_t': 500.000000001, 'total_interest': 5.50000000001e-09}"},
      // The closed forms gave R 100.000550007 and total_interest 0.00550006856338.
      {"1e-6", F(1000), F(1e-6), I(10), I(5),
       "{'R': 100.000550001, 'interest_t': 0.000600001199999, 'principal_t': 99.9999499996, "
       "'balance_t': 500.001249999, 'total_interest': 0.00550000825}"},
      // The closed forms gave total_interest 9.9999999834.
      {"1e-4, one payment", F(100000), F(1e-4), I(1), I(1),
       "{'R': 100010.0, 'interest_t': 10.0, 'principal_t': 100000.0, 'balance_t': 0.0, 'total_interest': 10.0}"},
      {"1e-5, longest term", F(100000), F(1e-5), I(1000), I(1000),
       "{'R': 100.501333327, 'interest_t': 0.00100500328324, 'principal_t': 100.500328324, 'balance_t': 0.0, "
       "'total_interest': 501.333326945}"},
  });
}

// The loan is checked before everything else, even when every input is bad; n may reach 1000 but
// not 1001, and t must lie between 1 and n. A whole float term and a bool payment number are both
// refused.
TEST(LoanAmortizationTest, Refusals) {
  const std::string kLoan = "Value: the loan amount L must be a positive number";
  const std::string kTerm = "Value: the term n must be a whole number of at least 1";
  const std::string kPayment = "Value: the payment number t must be a whole number of at least 1";
  expect_cases({
      {"payment past the term", F(5000), F(0.1), I(4), I(5),
       "Value: the payment number t must lie between 1 and n"},
      {"zero loan", F(0), F(0.1), I(4), I(2), kLoan},
      {"negative loan", F(-5000), F(0.1), I(4), I(2), kLoan},
      {"infinite loan", F(kInf), F(0.1), I(4), I(2), kLoan},
      {"loan tested first", F(0), F(0), I(0), I(0), kLoan},
      {"zero rate", F(5000), F(0), I(4), I(2),
       "Value: the interest rate i must lie between 0 and 100% (write 5% or 0.05)"},
      {"term past 1000", F(5000), F(0.1), I(1001), I(2), "Value: n must be at most 1000"},
      {"zero term", F(5000), F(0.1), I(0), I(1), kTerm},
      {"whole float term", F(5000), F(0.1), F(4.0), I(1), kTerm},
      {"zero payment number", F(5000), F(0.1), I(4), I(0), kPayment},
      {"bool payment number", F(5000), F(0.1), I(4), B(true), kPayment},
  });
  // An empty input list is a Type error naming the expected count of four.
  EXPECT_EQ(show(body_of("act_loan_amortization")({})), "Type: act_loan_amortization: wrong number of inputs (expected 4)");
}

}  // namespace
}  // namespace qv::act
