/*
 * Checks check_survivor_table and age_index through run_body, comparing shown results: None or an
 * index on success, and the refusal message otherwise. The cases settle which check fires when
 * several inputs are bad.
 */
#include "life_tables/survivor_table.hpp"

#include <gtest/gtest.h>

#include <string>

#include "test_support/body_values.hpp"

namespace qv::act {
namespace {

using namespace qv::test_support::body_values;

std::string checked(const V& lx, bool complete) {
  return show(body::run_body([&] {
    check_survivor_table(lx, complete);
    return V();
  }));
}

std::string index_of(const V& lx, const V& x0, const V& x, const V& years) {
  return show(body::run_body([&] { return age_index(lx, x0, x, years); }));
}

// Builds an lx list by appending each entry as a float; no entries give an empty list.
V table(std::initializer_list<double> entries) {
  V lx = L({});
  for (double e : entries) body::append(lx, F(e));
  return lx;
}

// An increase followed by a negative entry is refused for the sign, so the sign check wins over
// the increase check. A 0 may close the table but not sit inside it, and equal neighbours pass.
// complete demands a last entry of 0, and a value without a length gets a Type refusal.
TEST(SurvivorTableTest, ChecksInTheirOrder) {
  const std::string kPass = "None";
  struct Case {
    const char* label;
    V lx;
    bool complete;
    std::string want;
  } cases[] = {
      {"one age", table({1000}), false, "Value: a life table needs at least two ages"},
      {"no age", table({}), false, "Value: a life table needs at least two ages"},
      {"an increase", table({1000, 1050, 900}), false, "Value: survivor numbers lx must not increase with age"},
      {"a negative entry", table({1000, 950, -1}), false, "Value: survivor numbers lx must be zero or positive"},
      {"negative after an increase", table({1000, 1050, -1}), false,
       "Value: survivor numbers lx must be zero or positive"},
      {"NaN", table({1000, kNaN}), false, "Value: survivor numbers lx must be zero or positive"},
      {"a text entry", L({F(1000), S("900")}), false, "Value: survivor numbers lx must be zero or positive"},
      {"a 0 inside", table({1000, 0, 0}), false, "Value: only the last survivor number may be 0"},
      {"a closing 0", table({1000, 500, 0}), false, kPass},
      {"equal neighbours", table({1000, 1000, 900}), false, kPass},
      {"open, complete wanted", table({1000, 500, 10}), true,
       "Value: this needs a complete table: the last survivor number must be 0"},
      {"closed, complete wanted", table({1000, 500, 0}), true, kPass},
      {"open, complete not wanted", table({1000, 500, 10}), false, kPass},
      {"no length", I(3), false, "Type: object has no len()"},
  };
  for (const auto& c : cases) EXPECT_EQ(checked(c.lx, c.complete), c.want) << c.label;
}

// With lx for ages 60 to 63 the index is x − x0. The years after x must keep the ages inside the
// table: 61 + 2 = 63 is listed, but 61 + 3 = 64 is not. Years of 1 and 2 from 60 still give index
// 0.
TEST(SurvivorTableTest, AgeIndexInItsOrder) {
  const V lx = table({1000, 950, 880, 780});
  const std::string kInside = "Value: the age x must lie inside the table (from x0 to the last age listed)";
  struct Case {
    const char* label;
    // x0 is checked before x, and x and the years must be integers (61.0 and 1.0 are refused). An
    // age whose lx is 0 is refused as having nobody alive.
    V lx, x0, x, years;
    std::string want;
  } cases[] = {
      {"first age", lx, I(60), I(60), T({}), "0"},
      {"last age", lx, I(60), I(63), T({}), "3"},
      {"below the table", lx, I(60), I(59), T({}), kInside},
      {"past the table", lx, I(60), I(64), T({}), kInside},
      {"two years from 61", lx, I(60), I(61), T({I(2)}), "1"},
      {"three years from 61", lx, I(60), I(61), T({I(3)}), "Value: the ages asked about run past the end of the table"},
      {"deferred and then", lx, I(60), I(60), T({I(1), I(2)}), "0"},
      {"negative years", lx, I(60), I(61), T({I(-1)}),
       "Value: every number of years must be a whole number of at least 0"},
      {"no years", lx, I(60), I(61), T({I(0)}), "1"},
      {"float years", lx, I(60), I(61), T({F(1.0)}),
       "Value: every number of years must be a whole number of at least 0"},
      {"x0 first", lx, I(-1), I(-5), T({}), "Value: the starting age x0 must be a whole number of at least 0"},
      {"x whole", lx, I(60), F(61.0), T({}), "Value: the age x must be a whole number of at least 0"},
      {"nobody alive", table({1000, 500, 0}), I(0), I(2), T({}), "Value: nobody is alive at age x in the table"},
  };
  for (const auto& c : cases) EXPECT_EQ(index_of(c.lx, c.x0, c.x, c.years), c.want) << c.label;
}

}  // namespace
}  // namespace qv::act
