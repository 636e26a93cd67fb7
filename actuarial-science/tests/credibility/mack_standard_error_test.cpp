// Mack's standard error against the published figures of the Taylor-Ashe
// triangle, and its properties on small triangles.
#include "credibility/mack_standard_error.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "procedure_bodies.hpp"
#include "test_support/body_values.hpp"

namespace qv::act {
namespace {

using namespace qv::test_support::body_values;
using namespace qv::act::test_support;

// The incremental claims of the Taylor-Ashe triangle, as Mack (1993) uses them.
const std::vector<std::vector<double>> kTaylorAsheIncrements = {
    {357848, 766940, 610542, 482940, 527326, 574398, 146342, 139950, 227229, 67948},
    {352118, 884021, 933894, 1183289, 445745, 320996, 527804, 266172, 425046},
    {290507, 1001799, 926219, 1016654, 750816, 146923, 495992, 280405},
    {310608, 1108250, 776189, 1562400, 272482, 352053, 206286},
    {443160, 693190, 991983, 769488, 504851, 470639},
    {396132, 937085, 847498, 805037, 705960},
    {440832, 847631, 1131398, 1063269},
    {359480, 1061648, 1443370},
    {376686, 986608},
    {344014},
};

// Turns incremental rows into running totals. Each row is padded to n cells, where n is the row
// count, and unknown cells are written as 0, so the last row {344014} becomes [344014, 0, ..., 0].
PyValue cumulative_triangle(const std::vector<std::vector<double>>& increments) {
  const std::size_t n = increments.size();
  V T = L({});
  for (const auto& row : increments) {
    V cells = L({});
    double total = 0;
    // The loop runs to n rather than row.size(), which keeps the triangle square as check_triangle
    // requires.
    for (std::size_t j = 0; j < n; ++j) {
      if (j < row.size()) total += row[j];
      body::append(cells, F(j < row.size() ? total : 0.0));
    }
    body::append(T, cells);
  }
  // The body takes bare PyValue inputs, so the wrapped list is unwrapped here.
  return T.get();
}

// Reads every item with as_float, so the list is expected to hold only numbers.
std::vector<double> doubles(const PyValue& list) {
  std::vector<double> out;
  for (const PyValue& x : list.list().items) out.push_back(x.as_float());
  return out;
}

TEST(MackStandardErrorTest, ReproducesThePublishedTaylorAsheFigures) {
  // Mack (1993), ASTIN Bulletin 23(2): the standard errors rounded to units.
  const std::vector<double> published = {0,      75535,  121699, 133549, 261406,
                                         411010, 558317, 875328, 971258, 1363155};
  // The procedure is fetched by name and given the cumulative triangle as its single input.
  PyResult r = body_of("act_mack_standard_error")({cumulative_triangle(kTaylorAsheIncrements)});
  ASSERT_TRUE(r.ok()) << show(r);
  V outputs(r.value());
  std::vector<double> se = doubles(outputs["se"].get());
  ASSERT_EQ(se.size(), published.size());
  // The published figures are rounded to units, so each computed error is rounded before the exact
  // comparison. Origin year 0 is fully developed and has an error of 0.
  for (std::size_t i = 0; i < se.size(); ++i) EXPECT_EQ(std::round(se[i]), published[i]) << "origin year " << i;
  EXPECT_EQ(std::round(outputs["total_se"].get().as_float()), 2447095);
}

TEST(MackStandardErrorTest, CovarianceTermsNeverLowerTheTotal) {
  V T = L({L({F(1000), F(1800), F(2100), F(2200)}), L({F(1100), F(2000), F(2300), F(0)}),
           L({F(1200), F(2100), F(0), F(0)}), L({F(1300), F(0), F(0), F(0)})});
  PyResult r = body_of("act_mack_standard_error")({T.get()});
  ASSERT_TRUE(r.ok()) << show(r);
  V outputs(r.value());
  double squares = 0;
  for (double s : doubles(outputs["se"].get())) squares += s * s;
  // Strictly greater: the covariance terms between origin years add to the total's variance beyond
  // the sum of the squares.
  EXPECT_GT(outputs["total_se"].get().as_float(), std::sqrt(squares));
  // Pins the square-root sum at about 81.49, so the strict inequality above is not met by errors
  // that are all 0.
  EXPECT_NEAR(std::sqrt(squares), 81.49, 0.01);
}

}  // namespace
}  // namespace qv::act
