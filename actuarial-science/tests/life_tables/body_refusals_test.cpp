// The refusals of the bodies that the request path never lets through (the
// model record's bounds and choices stop such inputs first), and the answers
// of inputs at the edge of the arithmetic.
#include <gtest/gtest.h>

#include <string>

#include "procedure_bodies.hpp"
#include "test_support/body_values.hpp"

namespace qv::act {
namespace {

using namespace qv::test_support::body_values;
using namespace qv::act::test_support;

TEST(LifeTablesBodyRefusalsTest, RefusedInTheBody) {
  const V lx4 = floats({1000, 950, 880, 780});
  const V lx5 = floats({1000, 950, 880, 780, 650});
  const V closed = floats({1000, 900, 700, 400, 0});
  struct Case {
    const char* label;
    const char* key;
    std::initializer_list<V> inputs;
    std::string want;
  } cases[] = {
      {"one age", "act_life_table_functions", {floats({1000})}, "Value: a life table needs at least two ages"},
      {"no age", "act_life_table_functions", {floats({})}, "Value: a life table needs at least two ages"},
      {"negative t", "act_survival_probability", {lx4, I(60), I(61), I(-1)},
       "Value: every number of years must be a whole number of at least 0"},
      {"x0 before x", "act_survival_probability", {lx4, I(-1), I(-5), I(1)},
       "Value: the starting age x0 must be a whole number of at least 0"},
      {"a death interval of 0", "act_deferred_death_probability", {lx5, I(60), I(60), I(0), I(0)},
       "Value: the death interval t must be at least one year"},
      {"a negative death interval", "act_deferred_death_probability", {lx5, I(60), I(60), I(0), I(-1)},
       "Value: every number of years must be a whole number of at least 0"},
      {"a term of 0 before the ages", "act_temporary_expectation", {closed, I(95), I(200), I(0)},
       "Value: the term n must be at least one year"},
      {"UDD in capitals", "act_fractional_age", {F(0.1), F(0.5), S("UDD")},
       "Value: assumption: udd, constant_force or balducci"},
      {"a blank before udd", "act_fractional_age", {F(0.1), F(0.5), S(" udd")},
       "Value: assumption: udd, constant_force or balducci"},
      {"the choice before q", "act_fractional_age", {F(2.0), F(0.5), S("uniform")},
       "Value: assumption: udd, constant_force or balducci"},
      {"balducci for m", "act_central_death_rate", {F(0.02), S("balducci")}, "Value: assumption: udd or constant_force"},
      {"NaN q", "act_fractional_age", {F(kNaN), F(0.5), S("udd")}, "Value: q must lie strictly between 0 and 1"},
      {"a bool B", "act_gompertz_law", {B(true), F(1.07), F(50), F(10)}, "Value: B must lie between 0 and 0.1"},
      {"infinite omega", "act_de_moivre_law", {F(kInf), F(40), F(10)},
       "Value: the limiting age omega must be a positive number"},
      {"NaN t", "act_kaplan_meier", {floats({1}), floats({1}), F(kNaN)}, "Value: the time t must be zero or positive"},
  };
  for (const auto& c : cases) EXPECT_EQ(run(c.key, c.inputs), c.want) << c.label;
}

// exp(-mu) rounds to 1.0 below about 5.6e-17; 1 - exp(-mu) would then be 0
// and the curtate expectation a division by zero.
TEST(LifeTablesBodyRefusalsTest, ConstantForceBelowTheRoundingOfOneMinusExp) {
  for (double mu : {1e-17, 5e-17, 1e-100}) {
    PyResult r = body_of("act_constant_force_mortality")({F(mu).get(), F(1.0).get()});
    ASSERT_TRUE(r.ok()) << mu << ": " << show(r);
    EXPECT_EQ(as_double(py_getitem(r.value(), py_str_new("e_curtate"))), as_double(py_getitem(r.value(), py_str_new("e_complete"))))
        << mu;
  }
  // mu * mu underflows to 0: the variance is beyond the double range, which
  // the runner refuses as too large, rather than a division by zero.
  PyResult r = body_of("act_constant_force_mortality")({F(1e-300).get(), F(1.0).get()});
  ASSERT_TRUE(r.ok()) << show(r);
  EXPECT_EQ(show(py_getitem(r.value(), py_str_new("var_T"))), "inf");
}

}  // namespace
}  // namespace qv::act
