/*
 * Tests the per-thread work counter and limit. Operations either count one step, count two, or
 * count none. Once a limit is set, every later counting step fails with an Unsupported "work
 * limit" error and raises a stop flag. take_work_stop reads that flag and clears it. Counter and
 * limit belong to the calling thread, and the fixture lifts the limit and clears the flag after
 * each test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <thread>
#include <vector>

#include "test_support/exact_match.hpp"
#include "test_support/value_builders.hpp"
#include "py/arith.hpp"
#include "py/compare.hpp"
#include "py/containers.hpp"
#include "py/power.hpp"
#include "py/work.hpp"

namespace qv {
namespace {

using namespace test_support;

// The error every stopped step returns.
const PyError kWorkLimit = PyError::unsupported("work limit");

// The counter is per thread and never reset: tests read differences and
// leave no limit or stop flag behind.
class WorkSteps : public ::testing::Test {
 protected:
  void TearDown() override {
    reset_work_limit();
    clear_work_stop();
  }
  // Returns the difference in the counter across f, since the counter cannot be reset.
  static std::uint64_t steps_of(const std::function<void()>& f) {
    const std::uint64_t before = work_steps();
    f();
    return work_steps() - before;
  }
};

TEST_F(WorkSteps, FreshThreadStartsAtZero) {
  // at_start starts at 1 so that a thread which never writes it cannot pass the zero check.
  std::uint64_t at_start = 1, after_ten = 0;
  std::thread t([&] {
    at_start = work_steps();
    for (int i = 0; i < 10; ++i) (void)py_add(I(i), I(1));
    after_ten = work_steps();
  });
  t.join();
  EXPECT_EQ(at_start, 0u);
  EXPECT_EQ(after_ten, 10u);
}

TEST_F(WorkSteps, LimitStopsEveryLaterStepUntilReset) {
  // A limit three above the current count allows exactly three more steps; the fourth is stopped.
  set_work_limit(work_steps() + 3);
  for (int i = 0; i < 3; ++i) EXPECT_OUTCOME(py_add(I(i), I(1)), Expected(I(i + 1)));
  const std::uint64_t at_limit = work_steps();
  EXPECT_OUTCOME(py_add(I(1), I(1)), Expected(kWorkLimit));
  // The first take returns the flag and clears it, so the second returns false.
  EXPECT_TRUE(take_work_stop());
  EXPECT_FALSE(take_work_stop());
  // Failed steps still count, and the stop flag is set again.
  EXPECT_OUTCOME(py_add(I(1), I(1)), Expected(kWorkLimit));
  // Both refused adds still counted: at_limit + 2.
  EXPECT_EQ(work_steps(), at_limit + 2);
  EXPECT_TRUE(take_work_stop());
  reset_work_limit();
  EXPECT_OUTCOME(py_add(I(1), I(1)), Expected(I(2)));
  // After reset_work_limit the add succeeds and counts, reaching at_limit + 3, with no new stop
  // flag.
  EXPECT_EQ(work_steps(), at_limit + 3);
  EXPECT_FALSE(take_work_stop());
}

TEST_F(WorkSteps, FailedStepExaminesNoOperand) {
  // A limit equal to the current count stops the very next step. Operands that would otherwise
  // raise a TypeError or division by zero still get the work-limit error, so the limit is checked
  // before the operands.
  set_work_limit(work_steps());
  EXPECT_OUTCOME(py_add(None(), None()), Expected(kWorkLimit));
  EXPECT_OUTCOME(py_sub(I(1), S("a")), Expected(kWorkLimit));
  EXPECT_OUTCOME(py_mul(S("a"), I(std::int64_t(1) << 40)), Expected(kWorkLimit));
  EXPECT_OUTCOME(py_truediv(I(1), I(0)), Expected(kWorkLimit));
  // Operations that count nothing are not stopped.
  EXPECT_OUTCOME(py_pow(I(2), I(3)), Expected(I(8)));
  EXPECT_OUTCOME(py_neg(I(2)), Expected(I(-2)));
}

TEST_F(WorkSteps, LargestLimitNeverStops) {
  set_work_limit(std::numeric_limits<std::uint64_t>::max());
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(py_mul(I(i), I(i)).ok());
  EXPECT_FALSE(take_work_stop());
}

TEST_F(WorkSteps, LimitIsPerThread) {
  set_work_limit(work_steps());
  bool other_ok = false;
  // The new thread has its own counter and no limit, so its add succeeds while the main thread's
  // add fails.
  std::thread t([&] { other_ok = py_add(I(1), I(1)).ok(); });
  t.join();
  EXPECT_TRUE(other_ok);
  EXPECT_FALSE(py_add(I(1), I(1)).ok());
}

TEST_F(WorkSteps, StepsPerOperation) {
  const PyValue list = L({I(1), I(2)});
  struct Case {
    const char* what;
    std::function<void()> op;
    std::uint64_t steps;
  };
  // Mixing a Fraction with a float costs two steps; Fraction with int costs one. Power, negation,
  // abs, equality and iteration cost none. A failing type check still costs one.
  const std::vector<Case> cases = {
      {"int + int", [] { (void)py_add(I(1), I(2)); }, 1},
      {"float - float", [] { (void)py_sub(F(1), F(2)); }, 1},
      {"big * big", [] { (void)py_mul(Big(pow2(64)), Big(pow2(64))); }, 1},
      {"int / int", [] { (void)py_truediv(I(1), I(2)); }, 1},
      {"a type error still counts", [] { (void)py_add(None(), I(1)); }, 1},
      {"str * int", [] { (void)py_mul(S("a"), I(3)); }, 1},
      {"list - list", [&] { (void)py_sub(list, list); }, 1},
      {"Fraction + float", [] { (void)py_add(Q(1, 2), F(0.5)); }, 2},
      {"float / Fraction", [] { (void)py_truediv(F(0.5), Q(1, 2)); }, 2},
      {"Fraction + int", [] { (void)py_add(Q(1, 2), I(1)); }, 1},
      {"power", [] { (void)py_pow(I(2), I(10)); }, 0},
      {"float power", [] { (void)py_pow(F(2), F(0.5)); }, 0},
      {"unary minus", [] { (void)py_neg(I(2)); }, 0},
      {"abs", [] { (void)py_abs(C(3, 4)); }, 0},
      {"equality", [] { (void)py_eq(I(1), I(1)); }, 0},
      {"iteration step", [&] {
         auto it = py_iter(list);
         if (it.ok()) (void)py_iter_next(it.value());
       }, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(steps_of(c.op), c.steps) << c.what;
}

TEST_F(WorkSteps, OrderingComparisonsCountOneStep) {
  EXPECT_EQ(steps_of([] { (void)py_less(I(1), I(2)); }), 1u);
  EXPECT_EQ(steps_of([] { (void)py_less_equal(F(1), F(2)); }), 1u);
  // py_less and py_less_equal count one step, while py_cmp counts none.
  EXPECT_EQ(steps_of([] { (void)py_cmp(I(1), I(2)); }), 0u);
}

}  // namespace
}  // namespace qv
