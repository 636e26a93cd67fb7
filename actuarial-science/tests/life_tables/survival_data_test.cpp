/*
 * Checks check_survival_data and event_table. The first refuses mismatched lengths, non-positive
 * times, and indicators other than 0 or 1, in that order. The second lists, for each death time up
 * to t, the time, the deaths and the number at risk.
 */
#include "life_tables/survival_data.hpp"

#include <gtest/gtest.h>

#include <string>

#include "test_support/body_values.hpp"

namespace qv::act {
namespace {

using namespace qv::test_support::body_values;

// Shows None when every check passes, since the lambda returns an empty V, and the refusal message
// otherwise.
std::string checked(const V& times, const V& events) {
  return show(body::run_body([&] {
    check_survival_data(times, events);
    return V();
  }));
}

std::string rows(const V& times, const V& events, double t) {
  return show(body::run_body([&] { return event_table(times, events, F(t)); }));
}

// Two empty lists are refused with the lengths message. A bad time together with a bad indicator
// gets the time message, and integer indicators pass like floats.
TEST(SurvivalDataTest, ChecksInTheirOrder) {
  const std::string kLengths = "Value: give one event indicator for every time";
  const std::string kTimes = "Value: every time must be positive";
  const std::string kEvents = "Value: every event indicator must be 1 (death or failure) or 0 (censored)";
  struct Case {
    const char* label;
    V times, events;
    std::string want;
  } cases[] = {
      {"valid", floats({1, 2, 2}), floats({1, 0, 1}), "None"},
      {"one indicator short", floats({1, 2}), floats({1}), kLengths},
      {"both empty", floats({}), floats({}), kLengths},
      {"a time of 0", floats({1, 0}), floats({1, 1}), kTimes},
      {"a negative time", floats({1, -1}), floats({1, 1}), kTimes},
      {"an infinite time", floats({1, kInf}), floats({1, 1}), kTimes},
      {"a bool time", L({B(true)}), floats({1}), kTimes},
      {"indicator 2", floats({1, 2, 3}), floats({1, 2, 0}), kEvents},
      {"indicator 0.5", floats({1, 2}), floats({1, 0.5}), kEvents},
      {"times first", floats({1, -1}), floats({1, 2}), kTimes},
      {"int indicators", floats({1, 2}), L({I(1), I(0)}), "None"},
  };
  for (const auto& c : cases) EXPECT_EQ(checked(c.times, c.events), c.want) << c.label;
}

// At t = 3 the risk set at 3 holds the lives at 3 and at 5, so it counts 2. Rows come only from
// death times no later than t, sorted by time even for an unsorted sample, and a censoring at a
// death time stays in that time's risk set.
TEST(SurvivalDataTest, EventTableRows) {
  const V times = floats({1, 2, 2, 3, 5});
  const V events = floats({1, 1, 0, 1, 0});
  struct Case {
    const char* label;
    V times, events;
    double t;
    std::string want;
  } cases[] = {
      // The life censored at 2 is at risk at 2; the censoring at 5 counts in every risk set.
      {"up to 3", times, events, 3, "[(1.0, 1, 5), (2.0, 1, 4), (3.0, 1, 2)]"},
      {"up to 2.5", times, events, 2.5, "[(1.0, 1, 5), (2.0, 1, 4)]"},
      {"a death at t counts", times, events, 1, "[(1.0, 1, 5)]"},
      {"before any death", times, events, 0.5, "[]"},
      {"t = 0", times, events, 0, "[]"},
      {"ties", floats({2, 3, 3, 5, 6, 8, 9}), floats({1, 1, 1, 0, 1, 0, 1}), 6,
       "[(2.0, 1, 7), (3.0, 2, 6), (6.0, 1, 3)]"},
      {"unsorted sample", floats({3, 1, 2}), floats({1, 1, 1}), 10, "[(1.0, 1, 3), (2.0, 1, 2), (3.0, 1, 1)]"},
      {"a censoring at a death time", floats({2, 2, 2}), floats({1, 0, 1}), 2, "[(2.0, 2, 3)]"},
      {"all censored", floats({1, 2}), floats({0, 0}), 5, "[]"},
  };
  for (const auto& c : cases) EXPECT_EQ(rows(c.times, c.events, c.t), c.want) << c.label;
}

}  // namespace
}  // namespace qv::act
