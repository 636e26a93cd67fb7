#include "life_insurance/deviation_per_unit.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "procedure_bodies.hpp"
#include "support/life_table_expectations.hpp"
#include "test_support/body_values.hpp"

namespace qv::act {
namespace {

using namespace qv::test_support::body_values;
using act::test_support::args;
using act::test_support::body_of;

struct Deviation {
  double first = 0.0;
  double second = 0.0;
  double deviation = 0.0;
};

// The two moments summed from the table as the bodies sum them, and the
// deviation per unit they give.
Deviation unit_deviation(std::initializer_list<double> q, double i, std::int64_t years, bool on_survival) {
  Deviation out;
  PyResult result = body::run_body([&] {
    V table = floats(q), rate = F(i), n = I(years);
    V v = 1.0 / (1.0 + rate);
    V first = body::unwrap(insurance_epv(table, v, n));
    V second = body::unwrap(insurance_epv(table, v * v, n));
    if (on_survival) {
      first = first + body::unwrap(pure_endowment_factor(table, v, n));
      second = second + body::unwrap(pure_endowment_factor(table, v * v, n));
    }
    out.first = body::to_double(first);
    out.second = body::to_double(second);
    return deviation_per_unit(second, first, {table, rate, n, on_survival});
  });
  out.deviation = as_double(result);
  return out;
}

struct CertainCase {
  const char* label;
  std::initializer_list<double> q;
  std::int64_t years;
  bool on_survival;
};

TEST(DeviationPerUnitTest, APaymentCertainInAmountAndTimeHasNone) {
  const CertainCase cases[] = {
      // (v*v)^8 and (v^8)^2 differ in their last bits.
      {"death certain in year 8", {0, 0, 0, 0, 0, 0, 0, 1}, 8, false},
      {"death certain in year 1", {1}, 1, false},
      {"the endowment of a table of zeros", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 10, true},
      {"death in year 1 under an endowment", {1, 0.5}, 2, true},
      {"nothing paid within the term", {0, 0, 0.5}, 2, false},
  };
  for (const CertainCase& c : cases) {
    EXPECT_EQ(unit_deviation(c.q, 0.05, c.years, c.on_survival).deviation, 0.0) << c.label;
  }
}

struct SmallCase {
  const char* label;
  std::initializer_list<double> q;
  double i;
  std::int64_t years;
  bool on_survival;
  double exact;  // recomputed at 60 digits from exact rationals of the inputs
};

// Variances within the moments' rounding that used to be shown as none.
TEST(DeviationPerUnitTest, KeepsEveryDigitOfADeviationWithinTheRounding) {
  const SmallCase cases[] = {
      {"ten years of q = 1e-15 under an endowment",
       {1e-15, 1e-15, 1e-15, 1e-15, 1e-15, 1e-15, 1e-15, 1e-15, 1e-15, 1e-15}, 0.05, 10, true,
       1.91590970137067211e-08},
      {"ten years of q = 1e-16 under an endowment",
       {1e-16, 1e-16, 1e-16, 1e-16, 1e-16, 1e-16, 1e-16, 1e-16, 1e-16, 1e-16}, 0.05, 10, true,
       6.05863844754437084e-09},
      // 1 + i rounds to 1: the moments cannot see the rate at all.
      {"a rate of 1e-16", {0.1, 0.2, 0.5, 1}, 1e-16, 4, false, 9.69329665284210365e-17},
      // The variance itself lies below the double range.
      {"subnormal death probabilities", {5e-324, 1e-323, 1.5e-323}, 0.05, 2, true, 1.00805385464175848e-163},
      {"death all but certain in year 1", {0.9999999999999999, 0.9999999999999999, 0.9999999999999999}, 0.05, 2,
       true, 4.77855425293583079e-10},
  };
  for (const SmallCase& c : cases) {
    const Deviation d = unit_deviation(c.q, c.i, c.years, c.on_survival);
    EXPECT_NEAR(d.deviation, c.exact, 1e-14 * c.exact) << c.label;
  }
}

struct ProcedureCase {
  const char* label;
  const char* key;
  PyVec inputs;
  double exact;  // recomputed at 50 digits from exact rationals of the inputs
};

// The output "sd" of the procedure's finished dict.
double deviation_of(const ProcedureCase& c) {
  return as_double(body::run_body([&] { return body::unwrap(body_of(c.key)(c.inputs))["sd"]; }));
}

// Death in the first year all but certain: second is near v^2 while the
// variance is near (1 - q0) v^2 (1 - v)^2, so A2 - A*A clears its rounding
// bound with few of its digits left. Every procedure that shares the
// deviation shows it.
TEST(DeviationPerUnitTest, DeathInTheFirstYearAllButCertain) {
  const ProcedureCase cases[] = {
      {"q0 = 1 - 1e-10", "act_whole_life_insurance", args({floats({0.9999999999, 1.0}), F(0.05), F(1000)}),
       4.535147579683377478e-04},
      {"q0 = 1 - 3e-12", "act_whole_life_insurance", args({floats({0.999999999997, 1.0}), F(0.05), F(1000)}),
       7.855164167459460398e-05},
      {"q0 = 1 - 1e-5", "act_whole_life_insurance", args({floats({0.99999, 1.0}), F(0.05), F(1000)}),
       1.434132357702201377e-01},
      {"q0 = 1 - 1e-13", "act_term_insurance", args({floats({0.9999999999999, 0.5, 1.0}), F(0.05), I(2), F(1000)}),
       2.132333124343441396e-04},
      {"q0 = 1 - 1e-10", "act_endowment_insurance", args({floats({0.9999999999, 0.5}), F(0.05), I(2), F(1000)}),
       4.535147579683377478e-04},
      {"q0 = 1 - 3e-12, three years", "act_endowment_insurance",
       args({floats({0.999999999997, 0.3, 0.5}), F(0.04), I(3), F(50000)}), 5.541220512022940886e-03},
      {"q0 = 1 - 1e-10", "act_whole_life_annuity", args({floats({0.9999999999, 1.0}), F(0.05), F(1000)}),
       9.523809917335090969e-03},
      {"q0 = 1 - 3e-12", "act_whole_life_annuity", args({floats({0.999999999997, 1.0}), F(0.05), F(1000)}),
       1.649584475166486399e-03},
      {"q0 = 1 - 1e-10", "act_loss_at_issue", args({floats({0.9999999999, 1.0}), F(0.05), F(1000), F(50)}),
       9.297052538350923396e-04},
      {"q0 = 1 - 3e-12, three years", "act_loss_at_issue",
       args({floats({0.999999999997, 0.5, 1.0}), F(0.05), F(1000), F(50)}), 2.497741698338040001e-04},
  };
  for (const ProcedureCase& c : cases) {
    EXPECT_NEAR(deviation_of(c), c.exact, 1e-11 * c.exact) << c.key << ", " << c.label;
  }
}

TEST(DeviationPerUnitTest, ADeviationAboveTheRoundingIsTheMomentsOwn) {
  const Deviation d = unit_deviation({0.1, 0.2, 0.5, 1}, 0.05, 4, false);
  EXPECT_EQ(d.deviation, std::sqrt(d.second - d.first * d.first));
  // One year of q = 1e-300: a tiny variance, but far above the rounding.
  const Deviation tiny = unit_deviation({1e-300}, 0.05, 1, false);
  EXPECT_EQ(tiny.deviation, std::sqrt(tiny.second - tiny.first * tiny.first));
  EXPECT_GT(tiny.deviation, 0.0);
}

}  // namespace
}  // namespace qv::act
