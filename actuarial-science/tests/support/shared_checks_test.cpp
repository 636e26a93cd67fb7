/*
 * Tests the shared input checks, each of which returns None when its input passes and a Value
 * error carrying its own message when it does not. Runtime errors such as Type or Overflow pass
 * through unchanged. Results are compared as shown strings. Beyond the tables of accepted and
 * refused inputs, the tests pin down the work accounting: how many comparison steps each check
 * charges and where it stops, that is_finite charges none, and that check_all_finite's shortcut
 * for tuples of floats matches a plain element walk in both result and step count.
 */
#include "support/shared_checks.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "py/repr.hpp"
#include "py/work.hpp"
#include "pymath/math_module.hpp"
#include "test_support/body_values.hpp"

namespace qv::act {
namespace {

using namespace qv::test_support::body_values;
using namespace checks;

// This is how a passing check shows: its result is None.
constexpr const char* kPass = "None";
// This is the refusal text of check_interest_rate for any input outside 0 < i < 1, including
// bools, text and non-finite floats.
constexpr const char* kRateRule = "Value: the interest rate i must lie between 0 and 100% (write 5% or 0.05)";
constexpr const char* kLevel = "Value: the security level p must lie strictly between 0 and 1";
// This message comes both from check_all_finite and from check_fraction when its value is not
// finite.
constexpr const char* kNotFinite = "Value: every input must be a finite number";

struct OneValueCase {
  const char* label;
  V x;
  std::string want;
};

// Runs one single-argument check over a table and labels any failure with the case's label.
void expect_cases(const std::vector<OneValueCase>& cases, PyResult (*check)(const V&)) {
  for (const auto& c : cases) EXPECT_EQ(show(check(c.x)), c.want) << c.label;
}

TEST(SharedChecksTest, RequireTestsTruthAndTakesTheMessageText) {
  // Any truthy value passes, and its message is never used.
  for (V truthy : {I(1), F(-0.5), S("x"), L({I(0)}), B(true)})
    EXPECT_EQ(show(require(truthy, "unused")), kPass) << py_repr(truthy.get());
  for (V falsy : {I(0), F(0.0), F(-0.0), S(""), L({}), None(), B(false)})
    EXPECT_EQ(show(require(falsy, "the rate i must be set")), "Value: the rate i must be set")
        << py_repr(falsy.get());
  // The message goes through str(), so a non-text message still gives a text.
  EXPECT_EQ(show(require(I(0), I(7))), "Value: 7");
}

TEST(SharedChecksTest, IsFiniteAcceptsOnlyFiniteIntsAndFloats) {
  // Bools, fractions and text count as not finite even though they are numbers or hold digits. An
  // int too large for a double raises Overflow rather than answering False.
  expect_cases(
      {
          {"int", I(3), "True"},
          {"float", F(2.5), "True"},
          {"negative zero", F(-0.0), "True"},
          {"big int", Big10(30), "True"},
          {"bool", B(true), "False"},
          {"None", None(), "False"},
          {"str", S("3"), "False"},
          {"fraction", Q(1, 2), "False"},
          {"list", L({I(1)}), "False"},
          {"nan", F(kNaN), "False"},
          {"+inf", F(kInf), "False"},
          {"-inf", F(-kInf), "False"},
          {"big int beyond the double range", Big10(400), "Overflow"},
      },
      is_finite);
}

// is_finite answers ints and floats itself; for them it must agree with the
// math function "isfinite" that it stands for, and leave the work count alone.
TEST(SharedChecksTest, IsFiniteAgreesWithTheMathFunction) {
  // The extremes cover the 64-bit int limits, the smallest subnormal, the largest double, both NaN
  // signs and a big int that overflows.
  for (V x : {I(0), I(-7), I(INT64_MAX), I(INT64_MIN), F(0.0), F(-0.0), F(5e-324), F(1.7976931348623157e308),
              F(kNaN), F(-kNaN), F(kInf), F(-kInf), Big10(30), Big10(400)}) {
    const std::uint64_t before = work_steps();
    const std::string got = show(is_finite(x));
    // is_finite must charge no work steps for any of these values.
    EXPECT_EQ(work_steps(), before) << py_repr(x.get());
    // The comparison is with the runtime math module's isfinite on the same object, errors
    // included.
    EXPECT_EQ(got, show(py_math_call("isfinite", x.get()))) << py_repr(x.get());
  }
}

// The checks count the steps of their comparisons, in the order the
// conditions are written, and stop at the first false part.
TEST(SharedChecksTest, ChecksCountTheStepsOfTheirComparisons) {
  const struct {
    const char* label;
    PyResult (*check)();
    // steps is the exact work count that one call of check should charge.
    std::uint64_t steps;
  } cases[] = {
      {"rate 5%: 0 < i and i < 1", [] { return check_interest_rate(F(0.05)); }, 2},
      {"rate -1%: 0 < i fails", [] { return check_interest_rate(F(-0.01)); }, 1},
      {"rate NaN: not finite, no comparison", [] { return check_interest_rate(F(kNaN)); }, 0},
      {"rate as an int", [] { return check_interest_rate(I(1)); }, 2},
      {"level 0.99", [] { return check_security_level(F(0.99)); }, 2},
      {"all finite: no comparison", [] { return check_all_finite(T({F(1.0), I(2)})); }, 0},
      {"positive: one < each", [] { return check_positive("the sum insured S", L({F(1.0), F(2.0)})); }, 2},
      {"non-negative stops at the first failure",
       [] { return check_non_negative("the loss X", L({F(-1.0), F(2.0)})); }, 1},
      {"whole number: bound <= n", [] { return check_whole_number("the term n", I(3), I(1)); }, 1},
      {"fraction: both bounds", [] { return check_fraction("the share w", F(0.5), B(false), B(true)); }, 2},
      {"fraction NaN: none", [] { return check_fraction("the share w", F(kNaN), B(false), B(true)); }, 0},
      {"death probabilities: 1 <= len, two per q, n <= len",
       [] { return check_death_probabilities(L({F(0.1), I(1)}), B(true), I(2)); }, 7},
  };
  for (const auto& c : cases) {
    const std::uint64_t before = work_steps();
    (void)c.check();
    EXPECT_EQ(work_steps() - before, c.steps) << c.label;
  }
  // A work limit reached inside a check is its error, not a refusal.
  set_work_limit(work_steps() + 1);
  EXPECT_EQ(show(check_interest_rate(F(0.05))), "Unsupported: work limit");
  // Both calls run before the next test, so later tests start with no limit and no pending stop.
  reset_work_limit();
  clear_work_stop();
}

TEST(SharedChecksTest, InterestRateIsStrictlyBetweenZeroAndOne) {
  // Ints 0 and 1 are refused like floats, which shows that both bounds are strict.
  expect_cases(
      {
          {"5%", F(0.05), kPass},
          {"just below 1", F(0.999999), kPass},
          {"int 0", I(0), kRateRule},
          {"int 1", I(1), kRateRule},
          {"float 1", F(1.0), kRateRule},
          {"negative", F(-0.01), kRateRule},
          {"150%", F(1.5), kRateRule},
          {"nan", F(kNaN), kRateRule},
          {"inf", F(kInf), kRateRule},
          {"bool", B(true), kRateRule},
          {"text", S("0.05"), kRateRule},
      },
      check_interest_rate);
}

TEST(SharedChecksTest, SecurityLevelIsStrictlyBetweenZeroAndOne) {
  // Bool false is refused even though it equals 0 numerically.
  expect_cases(
      {
          {"0.99", F(0.99), kPass},
          {"0.5", F(0.5), kPass},
          {"int 0", I(0), kLevel},
          {"int 1", I(1), kLevel},
          {"float 0", F(0.0), kLevel},
          {"nan", F(kNaN), kLevel},
          {"bool", B(false), kLevel},
      },
      check_security_level);
}

// The value must be an int, not a bool or a float, and at least the bound. The bound also appears
// in the message, as "at least 1" or "at least 0".
TEST(SharedChecksTest, WholeNumberNeedsAnIntOfAtLeastTheBound) {
  struct Case {
    V value;
    V bound;
    std::string want;
  } cases[] = {
      {I(1), I(1), kPass},
      {I(40), I(1), kPass},
      {Big10(30), I(1), kPass},
      {I(0), I(1), "Value: the term n must be a whole number of at least 1"},
      {F(2.0), I(1), "Value: the term n must be a whole number of at least 1"},
      {B(true), I(1), "Value: the term n must be a whole number of at least 1"},
      // The kind test comes first: a text is refused, never compared.
      {S("3"), I(1), "Value: the term n must be a whole number of at least 1"},
      {None(), I(1), "Value: the term n must be a whole number of at least 1"},
      {I(0), I(0), kPass},
      {I(-1), I(0), "Value: the term n must be a whole number of at least 0"},
  };
  // The quantity's name is passed in and appears at the front of the message.
  for (const auto& c : cases)
    EXPECT_EQ(show(check_whole_number("the term n", c.value, c.bound)), c.want) << py_repr(c.value.get());
}

// Both checks walk any iterable and refuse at the first element that fails. An element fails if it
// is not finite, is a bool, or is out of range: zero is positive for neither, and -0.0 counts as
// non-negative.
TEST(SharedChecksTest, PositiveAndNonNegativeNameTheQuantity) {
  struct Case {
    PyResult (*check)(const V&, const V&);
    V values;
    std::string want;
  } cases[] = {
      {check_positive, T({I(0)}), "Value: the sum insured S must be a positive number"},
      {check_positive, T({F(1e-300)}), kPass},
      {check_positive, T({F(kInf)}), "Value: the sum insured S must be a positive number"},
      {check_positive, T({B(true)}), "Value: the sum insured S must be a positive number"},
      {check_positive, L({F(1.0), I(2), Big10(20)}), kPass},
      {check_positive, L({}), kPass},
      {check_non_negative, T({I(0)}), kPass},
      {check_non_negative, T({F(-0.0)}), kPass},
      {check_non_negative, T({F(-1e-12)}), "Value: the sum insured S must be zero or positive"},
      {check_non_negative, T({F(kNaN)}), "Value: the sum insured S must be zero or positive"},
      // The first failing element decides; later ones are never examined
      // (10**400 would fail the finiteness test with Overflow).
      {check_positive, L({F(2.0), F(-1.0), Big10(400)}), "Value: the sum insured S must be a positive number"},
      {check_non_negative, L({F(-1.0), Big10(400)}), "Value: the sum insured S must be zero or positive"},
      {check_positive, L({F(2.0), Big10(400)}), "Overflow"},
      {check_positive, I(5), "Type: object is not iterable"},
  };
  // An empty list passes, and a non-iterable gives the iteration Type error.
  for (const auto& c : cases)
    EXPECT_EQ(show(c.check("the sum insured S", c.values)), c.want) << py_repr(c.values.get());
}

TEST(SharedChecksTest, AllFiniteWalksAnyIterable) {
  EXPECT_EQ(show(check_all_finite(L({I(1), F(2.5), Big10(25)}))), kPass);
  EXPECT_EQ(show(check_all_finite(T({}))), kPass);
  EXPECT_EQ(show(check_all_finite(T({F(1.0), F(kNaN)}))), kNotFinite);
  EXPECT_EQ(show(check_all_finite(L({F(1.0), B(false)}))), kNotFinite);
  // "x" fails first, so 10**400 is never reached and no Overflow is raised.
  EXPECT_EQ(show(check_all_finite(L({S("x"), Big10(400)}))), kNotFinite);
  // A single float is not iterable, and check_all_finite does not wrap it.
  EXPECT_EQ(show(check_all_finite(F(1.0))), "Type: object is not iterable");
}

// A tuple of finite floats passes without the walk of its elements; every
// other tuple is walked. Each case is checked against the walk itself: a
// for loop over the elements requiring is_finite of each.
TEST(SharedChecksTest, AllFiniteOfATupleOfFloatsAsTheWalk) {
  // This is the reference: each element must pass is_finite through require with the same message,
  // and the first failure is raised.
  const auto walked = [](const V& values) {
    return body::run_body([&] {
      for (V x : body::iterate(values)) body::unwrap(require(body::unwrap(is_finite(x)), "every input must be a finite number"));
      return V();
    });
  };
  // The cases cover all-finite float tuples, which can take the shortcut, and tuples holding
  // infinities, NaNs, ints, bools, text, big ints or nothing, which need the walk. The list case
  // checks that a list is walked too.
  const V cases[] = {
      T({F(1000.0)}),       T({F(1.0), F(-2.5), F(0.0), F(-0.0)}), T({F(5e-324), F(1.7976931348623157e308)}),
      T({F(kInf)}),         T({F(1.0), F(-kInf)}),                 T({F(kNaN), F(1.0)}),
      T({F(1.0), I(2)}),    T({B(true)}),                          T({F(1.0), S("x")}),
      T({Big10(400)}),      T({}),                                 L({F(1.0), F(kNaN)}),
  };
  for (const V& values : cases) {
    const std::uint64_t before = work_steps();
    const std::string got = show(check_all_finite(values));
    const std::uint64_t steps = work_steps() - before;
    const std::uint64_t walk_before = work_steps();
    EXPECT_EQ(got, show(walked(values))) << py_repr(values.get());
    // The shortcut may skip the walk only if it charges exactly as many steps as the walk would.
    EXPECT_EQ(steps, work_steps() - walk_before) << py_repr(values.get());
  }
}

TEST(SharedChecksTest, FractionBoundsFollowTheFlags) {
  // The bounds are always shown as 0 and 1, whichever of them are strict.
  const std::string refused = "Value: the share w must be a fraction between 0 and 1";
  struct Case {
    bool strict_low, strict_high;
    V x;
    std::string want;
  } cases[] = {
      {false, true, I(0), kPass},
      {false, true, F(0.5), kPass},
      {false, true, I(1), refused},
      {true, true, I(0), refused},
      {true, true, F(1.0), refused},
      {false, false, I(0), kPass},
      {false, false, F(1.0), kPass},
      {false, false, F(1.0000001), refused},
      {false, false, F(-0.0), kPass},
      {true, false, I(1), kPass},
      {true, false, F(1e-300), kPass},
      {true, true, F(kNaN), kNotFinite},
      {false, false, F(kNaN), kNotFinite},
      {true, false, F(-kInf), kNotFinite},
      {false, true, B(false), kNotFinite},
  };
  // strict_low and strict_high choose < or <= at each end. A NaN, an infinity or a bool is refused
  // as not finite before any bound is tested.
  for (const auto& c : cases) {
    EXPECT_EQ(show(check_fraction("the share w", c.x, B(c.strict_low), B(c.strict_high))), c.want)
        << py_repr(c.x.get()) << " strict_low=" << c.strict_low << " strict_high=" << c.strict_high;
  }
}

TEST(SharedChecksTest, DeathProbabilitiesInOrderOfTheChecks) {
  const std::string term = "Value: the term n must be a whole number of at least 1";
  struct Case {
    V q;
    bool whole_life;
    V n;
    std::string want;
  } cases[] = {
      {L({}), false, None(), "Value: give at least one death probability"},
      {L({F(0.1), F(1.2)}), false, None(), "Value: every death probability q must lie between 0 and 1"},
      {L({F(0.1), F(-0.0)}), false, None(), kPass},
      {L({F(0.1), F(kNaN)}), false, None(), "Value: every death probability q must lie between 0 and 1"},
      {L({F(0.1), B(true)}), false, None(), "Value: every death probability q must lie between 0 and 1"},
      {L({F(0.1), F(0.5)}), true, None(), "Value: a whole-life table must close: its last q must be 1"},
      {L({F(0.1), F(0.9999999999)}), true, None(), "Value: a whole-life table must close: its last q must be 1"},
      {L({F(0.1), F(1.0)}), true, None(), kPass},
      {L({F(0.1), I(1)}), true, I(2), kPass},
      {L({F(0.1), F(0.2)}), false, I(3),
       "Value: the table must cover the whole term (at least n death probabilities)"},
      {L({F(0.1), F(0.2)}), false, I(2), kPass},
      {L({F(0.1), F(0.2)}), false, I(0), term},
      {L({F(0.1), F(0.2)}), false, F(2.0), term},
      {L({F(0.1), F(0.2)}), false, B(true), term},
      // Each check runs only after the earlier ones pass.
      {L({F(0.1), F(1.2)}), true, I(0), "Value: every death probability q must lie between 0 and 1"},
      {L({F(0.1), F(0.5)}), true, I(5), "Value: a whole-life table must close: its last q must be 1"},
      {T({F(0.3), F(1.0)}), true, I(1), kPass},
      {I(5), false, None(), "Type: object has no len()"},
  };
  for (const auto& c : cases) {
    // n = None skips the term checks, and a non-sized q gives the Type error from len().
    EXPECT_EQ(show(check_death_probabilities(c.q, B(c.whole_life), c.n)), c.want)
        << py_repr(c.q.get()) << " whole_life=" << c.whole_life << " n=" << py_repr(c.n.get());
  }
}

}  // namespace
}  // namespace qv::act
