/*
 * Runs the three annuity procedures by name with a whole-number term and a float rate. The tests
 * compare either the shown result dict, finished to twelve significant digits, or single outputs
 * read back as doubles. Refusal cases pin each message and show that the term is checked before
 * the rate. The small-rate cases compare against exact closed-form values at the same double i,
 * and the last tests cover the unfinished tuple of level values and a call with too few inputs.
 */
#include "interest/annuities_certain.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "procedure_bodies.hpp"
#include "py/repr.hpp"
#include "test_support/body_values.hpp"

namespace qv::act {
namespace {

using namespace qv::test_support::body_values;
using namespace qv::act::test_support;

// Unwraps each input in the order given and calls the body once, so inputs must follow the body's
// input order.
PyResult run(ProcedureBody body, std::initializer_list<V> inputs) {
  PyVec values;
  for (const V& x : inputs) values.push_back(x.get());
  return body(values);
}

// The finished output `key` of a result, NaN when it is missing.
double output(const PyResult& r, const char* key) {
  // NaN for a refusal, a result that is not a dict, a missing key or a value that is not a float,
  // so EXPECT_NEAR fails instead of reading a wrong value.
  if (!r.ok() || !r.value().is(Kind::Dict)) return kNaN;
  for (const auto& [k, v] : r.value().dict().items) {
    if (k.str() == key && v.is(Kind::Float)) return v.as_float();
  }
  return kNaN;
}

TEST(AnnuitiesCertainTest, LevelAnnuityValues) {
  struct Case {
    std::int64_t n;
    double i;
    std::string want;
  } cases[] = {
      {10, 0.05,
       "{'a_n': 7.72173492918, 'a_due': 8.10782167564, 's_n': 12.5778925355, 's_due': 13.2067871623, "
       "'a_cont': 7.91320859505}"},
      {25, 0.08,
       "{'a_n': 10.6747761886, 'a_due': 11.5287582837, 's_n': 73.1059399527, 's_due': 78.954415149, "
       "'a_cont': 11.0962908308}"},
      // Finishing makes a_due and s_n exactly 1.0.
      {1, 0.05, "{'a_n': 0.952380952381, 'a_due': 1.0, 's_n': 1.0, 's_due': 1.05, 'a_cont': 0.975996872109}"},
      {1000, 0.05,
       "{'a_n': 20.0, 'a_due': 21.0, 's_n': 3.09263784146e+22, 's_due': 3.24726973354e+22, "
       "'a_cont': 20.4959343143}"},
      // The largest values stay finite.
      {1000, 0.99,
       "{'a_n': 1.0101010101, 'a_due': 2.0101010101, 's_n': 7.20180263047e+298, 's_due': 1.43315872346e+299, "
       "'a_cont': 1.45320398612}"},
  };
  // For n = 1000 at 5%, v^n is about 6.5e-22 (s_n = 3.09e22 puts 1.05^1000 near 1.55e21), so a_n
  // shows as 1/i = 20.0 and a_due as (1+i)/i = 21.0. At 99%, s_n reaches about 7.2e298, still
  // below the largest double.
  for (const auto& c : cases) {
    EXPECT_EQ(show(run(body_of("act_annuity_certain"), {I(c.n), F(c.i)})), c.want) << c.n << " " << c.i;
  }
}

TEST(AnnuitiesCertainTest, VaryingAnnuityValues) {
  struct Case {
    std::int64_t n;
    double i;
    std::string want;
  } cases[] = {
      {10, 0.05, "{'Ia': 39.3737828047, 'Ia_due': 41.342471945, 'Da': 45.5653014163, 'Da_due': 47.8435664871}"},
      {5, 0.1, "{'Ia': 10.6525883105, 'Ia_due': 11.7178471416, 'Da': 12.0921323059, 'Da_due': 13.3013455365}"},
      // One payment: increasing and decreasing coincide.
      {1, 0.05, "{'Ia': 0.952380952381, 'Ia_due': 1.0, 'Da': 0.952380952381, 'Da_due': 1.0}"},
  };
  // The due values are (1+i) times the immediate ones in the shown figures: 39.3737828047 * 1.05 =
  // 41.342471945.
  for (const auto& c : cases) {
    EXPECT_EQ(show(run(body_of("act_increasing_decreasing_annuity"), {I(c.n), F(c.i)})), c.want) << c.n << " " << c.i;
  }
}

TEST(AnnuitiesCertainTest, PerpetuityValues) {
  // a_inf = 1/i and a_due_inf = 1 + 1/i. a_cont_inf = 1/ln(1+i), so at 5% it is 1/0.0487902 =
  // 20.4959.
  EXPECT_EQ(show(run(body_of("act_perpetuity"), {F(0.05)})), "{'a_inf': 20.0, 'a_due_inf': 21.0, 'a_cont_inf': 20.4959343143}");
  EXPECT_EQ(show(run(body_of("act_perpetuity"), {F(0.04)})), "{'a_inf': 25.0, 'a_due_inf': 26.0, 'a_cont_inf': 25.496731691}");
}

// The rate interval is open: 0, 1.0, NaN and -0.01 are all refused with the same message. {I(0),
// F(0.0)} gets the term's message, which shows the term is checked before the rate.
TEST(AnnuitiesCertainTest, RefusalsInCheckOrder) {
  const char* rate = "Value: the interest rate i must lie between 0 and 100% (write 5% or 0.05)";
  const char* too_long = "Value: n must be at most 1000";
  struct Case {
    ProcedureBody body;
    std::vector<V> inputs;
    std::string want;
  } cases[] = {
      {body_of("act_annuity_certain"), {I(1001), F(0.05)}, too_long},
      {body_of("act_annuity_certain"), {I(0), F(0.05)}, "Value: the number of payments n must be a whole number of at least 1"},
      {body_of("act_annuity_certain"), {I(0), F(0.0)}, "Value: the number of payments n must be a whole number of at least 1"},
      {body_of("act_annuity_certain"), {I(10), F(0.0)}, rate},
      {body_of("act_annuity_certain"), {I(10), F(1.0)}, rate},
      {body_of("act_annuity_certain"), {I(10), F(kNaN)}, rate},
      {body_of("act_increasing_decreasing_annuity"), {I(1001), F(0.05)}, too_long},
      {body_of("act_increasing_decreasing_annuity"), {I(0), F(0.05)}, "Value: the term n must be a whole number of at least 1"},
      {body_of("act_increasing_decreasing_annuity"), {I(0), F(0.0)}, "Value: the term n must be a whole number of at least 1"},
      {body_of("act_increasing_decreasing_annuity"), {I(10), F(0.0)}, rate},
      {body_of("act_increasing_decreasing_annuity"), {I(10), F(1.0)}, rate},
      {body_of("act_increasing_decreasing_annuity"), {I(10), F(kNaN)}, rate},
      {body_of("act_perpetuity"), {F(0.0)}, rate},
      {body_of("act_perpetuity"), {F(1.0)}, rate},
      {body_of("act_perpetuity"), {F(kNaN)}, rate},
      {body_of("act_perpetuity"), {F(-0.01)}, rate},
  };
  for (const auto& c : cases) {
    PyVec values;
    for (const V& x : c.inputs) values.push_back(x.get());
    // The first input labels the case, since cases with different bodies share inputs.
    EXPECT_EQ(show(c.body(values)), c.want) << py_repr(values.front());
  }
}

// Checked against the exact values of the closed forms at the same double i.
// The closed forms evaluated in doubles are far off here: n = 10, i = 1e-12
// gave a_n = 10.0008890058 (more than n) and Ia = 889005933.422.
TEST(AnnuitiesCertainTest, SmallRatesKeepEveryShownDigit) {
  // The pairs at 0.00099/0.00101 and 0.000999/0.001001 lie either side of the rate where the
  // bodies change form, so both forms are held to one tolerance.
  struct Case {
    ProcedureBody body;
    std::int64_t n;
    double i;
    std::vector<std::pair<const char*, double>> exact;
  } cases[] = {
      {body_of("act_annuity_certain"), 10, 1e-12,
       {{"a_n", 9.999999999945}, {"a_due", 9.999999999955}, {"s_n", 10.000000000045},
        {"s_due", 10.000000000055}, {"a_cont", 9.99999999995}}},
      {body_of("act_annuity_certain"), 10, 1e-6,
       {{"a_n", 9.9999450002199993}, {"a_due", 9.9999550001649995}, {"s_n", 10.00004500012},
        {"s_due", 10.000055000165}, {"a_cont", 9.9999500001916661}}},
      {body_of("act_annuity_certain"), 1000, 1e-5,
       {{"a_n", 995.01167486690356}, {"a_due", 995.02162498365222}, {"s_n", 1005.0116581997647},
        {"s_due", 1005.0217083163467}, {"a_cont", 995.01664991698617}}},
      // Either side of the switch to the small-rate form.
      {body_of("act_annuity_certain"), 10, 0.00099,
       {{"a_n", 9.9457649301545793}, {"a_due", 9.9556112374354323}, {"s_n", 10.04466781600506},
        {"s_due", 10.054612037142905}, {"a_cont", 9.9506872718765017}}},
      {body_of("act_annuity_certain"), 10, 0.00101,
       {{"a_n", 9.944673687412826}, {"a_due", 9.954717807837113}, {"s_n", 10.045572628625663},
        {"s_due", 10.055718656980575}, {"a_cont", 9.9496949026714779}}},
      {body_of("act_increasing_decreasing_annuity"), 10, 1e-12,
       {{"Ia", 54.999999999615}, {"Ia_due", 54.99999999967}, {"Da", 54.99999999978}, {"Da_due", 54.999999999835}}},
      {body_of("act_increasing_decreasing_annuity"), 1, 1e-4,
       {{"Ia", 0.9999000099990001}, {"Ia_due", 1.0}, {"Da", 0.9999000099990001}, {"Da_due", 1.0}}},
      {body_of("act_increasing_decreasing_annuity"), 10, 1e-6,
       {{"Ia", 54.999615001704994}, {"Ia_due", 54.999670001319996}, {"Da", 54.999780000714998},
        {"Da_due", 54.999835000494999}}},
      {body_of("act_increasing_decreasing_annuity"), 1000, 1e-5,
       {{"Ia", 497174.17323212604}, {"Ia_due", 497179.14497385836}, {"Da", 498832.51330964442},
        {"Da_due", 498837.50163477752}}},
      {body_of("act_increasing_decreasing_annuity"), 1000, 0.000999,
       {{"Ia", 264666.06828845102}, {"Ia_due", 264930.46969067118}, {"Da", 368167.14993934944},
        {"Da_due", 368534.94892213885}}},
      {body_of("act_increasing_decreasing_annuity"), 1000, 0.001001,
       {{"Ia", 264344.70203735196}, {"Ia_due", 264609.31108409135}, {"Da", 367959.50549607521},
        {"Da_due", 368327.83296107678}}},
  };
  // The tolerance is relative to each expected value, so large values such as Ia near 497174 get a
  // proportionally wider band.
  for (const auto& c : cases) {
    PyResult r = run(c.body, {I(c.n), F(c.i)});
    for (const auto& [key, want] : c.exact) {
      // Twelve digits shown: within half a unit of the twelfth, with room for
      // the last bits of the computation.
      EXPECT_NEAR(output(r, key), want, 6e-12 * want) << key << " n=" << c.n << " i=" << c.i;
    }
  }
}

TEST(AnnuitiesCertainTest, TupleOfLevelValues) {
  // Called directly rather than through body_of, so the tuple keeps full double digits instead of
  // the twelve of the finished dict.
  PyResult r = annuity_certain_values(I(2), F(0.25));
  // (v, a_n, a_due, s_n, s_due), not finished: v = 0.8, a_n = 0.8 + 0.64,
  // a_due = 1 + 0.8, s_n = 1 + 1.25, s_due = 1.25 s_n, to the last bit of
  // the closed forms in doubles.
  EXPECT_EQ(show(r), "(0.8, 1.4399999999999995, 1.7999999999999994, 2.25, 2.8125)");
}

// A missing input ends in an error whose kind is not Value, so it never reads as one of the
// refusal messages above.
TEST(AnnuitiesCertainTest, WrongNumberOfInputsIsNotARefusal) {
  PyResult r = run(body_of("act_annuity_certain"), {I(10)});
  ASSERT_FALSE(r.ok());
  EXPECT_NE(r.error().kind, ErrorKind::Value);
}

}  // namespace
}  // namespace qv::act
