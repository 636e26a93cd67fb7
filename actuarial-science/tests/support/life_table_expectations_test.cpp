/*
 * Checks the expected-value helpers against a three-year whole-life table with q = 0.1, 0.2, 1 at
 * v = 1/1.05. Results are compared as shown strings, and errors show as their kind and message.
 * The tests also cover the insurance–annuity identity, integer discounts kept exact, and the work
 * steps that one valuation charges.
 */
#include "support/life_table_expectations.hpp"

#include <gtest/gtest.h>

#include <string>

#include "support/finish_outputs.hpp"
#include "py/work.hpp"
#include "py/repr.hpp"
#include "test_support/body_values.hpp"

namespace qv::act {
namespace {

using namespace qv::test_support::body_values;

// A whole-life table closing with q = 1, valued at 5%.
V q_table() { return L({F(0.1), F(0.2), F(1.0)}); }
// This is v at 5% interest, and every case in ExpectedValuesOfTheSmallTable uses it.
V discount() { return F(1.0 / 1.05); }

TEST(LifeTableExpectationsTest, SurvivalList) {
  struct Case {
    V q;
    std::string want;
  } cases[] = {
      {q_table(), "[1.0, 0.9, 0.7200000000000001, 0.0]"},
      {L({}), "[1.0]"},
      {T({I(0), F(0.5)}), "[1.0, 1.0, 0.5]"},
      {L({F(0.1), S("x")}), "Type: unsupported operand for -"},
      {I(3), "Type: object is not iterable"},
  };
  // Survival starts at 1.0, and each q multiplies by 1 - q: 0.9, then 0.9 × 0.8 =
  // 0.7200000000000001, then × 0 = 0.0. The list is one longer than q, so an empty q gives [1.0].
  for (const auto& c : cases) EXPECT_EQ(show(survival_list(c.q)), c.want) << py_repr(c.q.get());
}

TEST(LifeTableExpectationsTest, ExpectedValuesOfTheSmallTable) {
  using Fn = PyResult (*)(const V&, const V&, const V&);
  struct Case {
    const char* label;
    Fn fn;
    V n;
    std::string want;
  } cases[] = {
      {"whole-life insurance", insurance_epv, I(3), "0.8804664723032068"},
      {"2-year term insurance", insurance_epv, I(2), "0.25850340136054417"},
      {"whole-life annuity-due", annuity_due_epv, I(3), "2.5102040816326534"},
      {"2-year annuity-due", annuity_due_epv, I(2), "1.8571428571428572"},
      {"2-year pure endowment", pure_endowment_factor, I(2), "0.653061224489796"},
      {"pure endowment past the table", pure_endowment_factor, I(3), "0.0"},
      {"no insurance years", insurance_epv, I(0), "0.0"},
      {"no annuity years", annuity_due_epv, I(0), "0.0"},
      {"negative count", annuity_due_epv, I(-2), "0.0"},
      {"bool count", annuity_due_epv, B(true), "1.0"},
      {"endowment now", pure_endowment_factor, I(0), "1.0"},
      {"float count", insurance_epv, F(2.0), "Type: an integer is required"},
      {"float count", annuity_due_epv, F(2.0), "Type: an integer is required"},
      {"big count", insurance_epv, Big10(30), "Unsupported: an integer beyond 64 bits"},
      {"term past the table", insurance_epv, I(4), "Index"},
      {"annuity past the table", annuity_due_epv, I(5), "Index"},
  };
  // For example, whole life = 0.1v + 0.9·0.2v² + 0.72v³ ≈ 0.0952 + 0.1633 + 0.6220 = 0.8805, and a
  // 2-year annuity-due = 1 + 0.9v. A zero or negative count sums nothing, and a count past the
  // table raises Index.
  for (const auto& c : cases) EXPECT_EQ(show(c.fn(q_table(), discount(), c.n)), c.want) << c.label;
  // clean_output_value keeps twelve significant digits of the same whole-life value.
  EXPECT_EQ(show(clean_output_value(insurance_epv(q_table(), discount(), I(3)).value())), "0.880466472303");
}

TEST(LifeTableExpectationsTest, WholeLifeInsuranceMatchesTheAnnuityIdentity) {
  V v = discount();
  double a = as_double(insurance_epv(q_table(), v, I(3)));
  double d = as_double(annuity_due_epv(q_table(), v, I(3)));
  // This is A = 1 - d·ä with d = 1 - v, and the test asks for exact equality, not nearness.
  EXPECT_EQ(a, 1.0 - (1.0 - 1.0 / 1.05) * d);
}

TEST(LifeTableExpectationsTest, IntDiscountKeepsExactTerms) {
  // v = 1 gives survival-weighted counts; an int v keeps int powers.
  EXPECT_EQ(show(insurance_epv(q_table(), I(1), I(3))), "1.0");
  // With v = 1 the annuity is 1 + 0.9 + 0.72 = 2.62, and the insurance adds the death weights 0.1
  // + 0.18 + 0.72 = 1.0.
  EXPECT_EQ(show(annuity_due_epv(q_table(), I(1), I(3))), "2.62");
  EXPECT_EQ(show(pure_endowment_factor(q_table(), I(1), I(2))), "0.7200000000000001");
}

TEST(LifeTableExpectationsTest, EveryArithmeticStepIsARuntimeStep) {
  std::uint64_t before = work_steps();
  ASSERT_TRUE(insurance_epv(q_table(), discount(), I(3)).ok());
  // The survival list: 1.0 - q and a product per year (6); then per year
  // k + 1, two products and += (12). Powers count none.
  EXPECT_EQ(work_steps() - before, 18u);
}

}  // namespace
}  // namespace qv::act
