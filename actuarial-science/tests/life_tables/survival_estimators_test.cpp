// The estimators against a published data set.
#include "life_tables/survival_estimators.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "procedure_bodies.hpp"
#include "test_support/body_values.hpp"

namespace qv::act {
namespace {

using namespace qv::test_support::body_values;
using namespace qv::act::test_support;

double estimator_output(const PyResult& r, const char* symbol) {
  if (!r.ok()) return kNaN;
  return as_double(py_getitem(r.value(), py_str_new(symbol)));
}

// Remission times in weeks of the 21 patients of the 6-MP group; an event 0
// is a remission still going on (censored).
// Source: Freireich et al. (1963), Blood 21:699-716, the 6-MP arm, as
// tabulated in Kleinbaum & Klein, Survival Analysis: A Self-Learning Text, ch. 2.
V remission_times() {
  return floats({6, 6, 6, 6, 7, 9, 10, 10, 11, 13, 16, 17, 19, 20, 22, 23, 25, 32, 32, 34, 35});
}
V remission_events() {
  return floats({1, 1, 1, 0, 1, 0, 1, 0, 0, 1, 1, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0});
}

// Kleinbaum & Klein's Kaplan-Meier column (three decimals), and the exact
// products as fractions: 6/7, 96/119, 64/85, 176/255, 32/51, 64/119, 160/357.
TEST(SurvivalEstimatorsTest, KaplanMeierOfThePublishedRemissionData) {
  struct Row {
    double t, published, exact;
  } rows[] = {
      {6, 0.857, 6.0 / 7},       {7, 0.807, 96.0 / 119}, {10, 0.753, 64.0 / 85},  {13, 0.690, 176.0 / 255},
      {16, 0.627, 32.0 / 51},    {22, 0.538, 64.0 / 119}, {23, 0.448, 160.0 / 357}, {35, 0.448, 160.0 / 357},
  };
  for (const auto& r : rows) {
    PyResult got = body_of("act_kaplan_meier")({remission_times().get(), remission_events().get(), F(r.t).get()});
    EXPECT_NEAR(estimator_output(got, "S"), r.published, 5e-4) << "t = " << r.t;
    EXPECT_NEAR(estimator_output(got, "S"), r.exact, 1e-11) << "t = " << r.t;
  }
}

// The Nelson-Aalen sums computed independently with exact fractions (Python's
// fractions.Fraction over the rows (6, 3, 21), (7, 1, 17), (10, 1, 15),
// (13, 1, 12), (16, 1, 11), (22, 1, 7), (23, 1, 6)).
TEST(SurvivalEstimatorsTest, NelsonAalenOfThePublishedRemissionData) {
  struct Row {
    double t, H;
  } rows[] = {
      {6, 1.0 / 7},         {7, 24.0 / 119},        {10, 479.0 / 1785},   {13, 837.0 / 2380},
      {16, 11587.0 / 26180}, {22, 15327.0 / 26180}, {23, 59071.0 / 78540}, {5.9, 0.0},
  };
  for (const auto& r : rows) {
    PyResult got = body_of("act_nelson_aalen")({remission_times().get(), remission_events().get(), F(r.t).get()});
    EXPECT_NEAR(estimator_output(got, "H"), r.H, 1e-11) << "t = " << r.t;
    EXPECT_NEAR(estimator_output(got, "S"), std::exp(-r.H), 1e-11) << "t = " << r.t;
  }
}

}  // namespace
}  // namespace qv::act
