// The range, values and visiting order of a varied input.
#include <gtest/gtest.h>

#include "figures/sweep_values.hpp"

namespace qv::figures {
namespace {

// Only the name and value are set, so every other field keeps its default and each check below
// turns on one rule at a time.
SweepCandidate at(double v) {
  SweepCandidate c;
  c.name = "x";
  c.value = v;
  return c;
}

// Traced expectations: a plain value spreads by three quarters of its size (5 gives 1.25 to 8.75,
// -2 gives -3.5 to -0.5) and 0 gets -1 to 1; an integer 10 spans -10 to 30; a log range starts at
// a tenth of the value; wide 2 gives -2 to 6; equal bounds of 3 still leave 3 to 4.
TEST(SweepRange, RulesInOrder) {
  const auto range = [](SweepCandidate c) { return sweep_range(c); };
  EXPECT_EQ(range(at(5)), (std::pair{1.25, 8.75}));
  EXPECT_EQ(range(at(-2)), (std::pair{-3.5, -0.5}));
  EXPECT_EQ(range(at(0)), (std::pair{-1.0, 1.0}));
  SweepCandidate i = at(3);
  i.integer = true;
  EXPECT_EQ(range(i), (std::pair{0.0, 7.0}));
  i.value = 25;
  EXPECT_EQ(range(i), (std::pair{5.0, 45.0}));
  i.value = -3;
  EXPECT_EQ(range(i), (std::pair{-7.0, 1.0}));
  i.value = 10;
  EXPECT_EQ(range(i), (std::pair{-10.0, 30.0}));
  SweepCandidate l = at(0.05);
  l.log = true;
  EXPECT_EQ(range(l).first, 0.005);
  l.upper = 0.1;
  EXPECT_EQ(range(l).second, 0.1);
  SweepCandidate w = at(0);
  w.wide = true;
  EXPECT_EQ(range(w), (std::pair{-3.0, 3.0}));
  w.value = 2;
  EXPECT_EQ(range(w), (std::pair{-2.0, 6.0}));
  SweepCandidate b = at(3);
  b.lower = 3;
  b.upper = 3;
  EXPECT_EQ(range(b), (std::pair{3.0, 4.0}));
}

// The entered value is kept among the values: 5 is inserted between 3.75 and 6.25, and explicit
// points come back as given when they hold the value, but sorted with it added when they do not.
TEST(SweepValues, RulesAndTheEnteredValue) {
  SweepCandidate s = at(1);
  s.step = 0.5;
  EXPECT_EQ(sweep_values(s, 5), (std::vector<double>{0, 0.5, 1, 1.5, 2}));
  s.lower = 0.6;
  EXPECT_EQ(sweep_values(s, 5), (std::vector<double>{1, 1.5, 2}));
  SweepCandidate i = at(3);
  i.integer = true;
  EXPECT_EQ(sweep_values(i, 3), (std::vector<double>{0, 3, 6}));
  EXPECT_EQ(sweep_values(at(5), 4), (std::vector<double>{1.25, 3.75, 5, 6.25, 8.75}));
  SweepCandidate e = at(2);
  e.explicit_points = std::vector<double>{3, 1, 2};
  EXPECT_EQ(sweep_values(e, 9), (std::vector<double>{3, 1, 2}));
  e.value = 5;
  EXPECT_EQ(sweep_values(e, 9), (std::vector<double>{1, 2, 3, 5}));
}

// Thinning keeps both ends and even steps (0, 3, 6, 9 of ten); bisection order gives both ends,
// then the middle, then the quarter points.
TEST(SweepValues, ThinningAndOrder) {
  const std::vector<double> ten = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  EXPECT_EQ(subsample_evenly(ten, 4), (std::vector<double>{0, 3, 6, 9}));
  EXPECT_EQ(subsample_evenly(ten, 12), ten);
  EXPECT_EQ(bisection_order(9), (std::vector<std::size_t>{0, 8, 4, 2, 6, 1, 3, 5, 7}));
  EXPECT_EQ(bisection_order(5), (std::vector<std::size_t>{0, 4, 2, 1, 3}));
  EXPECT_TRUE(bisection_order(0).empty());
  EXPECT_EQ(bisection_order(1), (std::vector<std::size_t>{0}));
}

// Index 5 over 3 columns reads as row 2, column 3, counted from 1; a unit of 1 is left out of the
// axis title.
TEST(SweepLabels, NamesAndAxisTitles) {
  SweepCandidate c = at(1);
  c.name = "A";
  c.kind = SweepCandidate::Kind::Entry;
  c.index = 5;
  c.columns = 3;
  EXPECT_EQ(sweep_label(c), "A[2,3]");
  c.columns.reset();
  c.index = 2;
  EXPECT_EQ(sweep_label(c), "A[3]");
  c.label = "time in years";
  c.display_unit = "1";
  EXPECT_EQ(sweep_axis_title(c), "Time in years");
  c.display_unit = "yr";
  EXPECT_EQ(sweep_axis_title(c), "Time in years (yr)");
}

}  // namespace
}  // namespace qv::figures
