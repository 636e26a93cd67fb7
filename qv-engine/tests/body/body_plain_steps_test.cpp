// The operators of a body compute plain numbers (bools, ints, floats) on
// their own and hand every other pair to the runtime. Each is checked here
// against the runtime's operation over a grid of values of every relevant
// kind: the same result bit for bit, the same error, the same work steps,
// also when the work limit stops the step.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "body/body.hpp"
#include "py/work.hpp"
#include "test_support/exact_match.hpp"
#include "test_support/value_builders.hpp"

// A namespace of its own: the batch build compiles neighbouring test files
// together, and theirs use the same short builder names.
namespace qv::body_plain_steps_test {

using body::V;
using namespace test_support;

constexpr std::int64_t kMin64 = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMax64 = std::numeric_limits<std::int64_t>::max();

// Made afresh for every pair, so that += on a list changes no other case.
std::vector<PyValue> grid() {
  return {F(0.0),   F(-0.0),    F(1.5),     F(-2.25),  F(0.1),   F(3.0),    F(1e308), F(-1e308),
          F(5e-324), F(kInf),   F(-kInf),   F(kNaN),   F(-kNaN), I(0),      I(1),     I(-7),
          I(kMax64), I(kMin64), B(true),    B(false),  P2(70),   Q(1, 3),   S("a"),   None(),
          C(1.0, 2.0), L({I(1)})};
}

struct Outcome {
  PyResult result;
  std::uint64_t steps;
  bool stopped;
};

// `op` run with `allowed` more work steps (or no limit), as a body runs it.
Outcome run_with_allowance(const std::function<PyResult()>& op, std::uint64_t allowed) {
  const std::uint64_t before = work_steps();
  if (allowed != std::numeric_limits<std::uint64_t>::max()) set_work_limit(before + allowed);
  clear_work_stop();
  PyResult r = op();
  reset_work_limit();
  return {std::move(r), work_steps() - before, take_work_stop()};
}

Expected expected_of(const PyResult& r) {
  if (r.ok()) return Expected(r.value());
  return Expected(r.error());
}

// The body's form and the runtime's agree for every allowance: no limit,
// no step at all, one step.
void expect_same(const std::function<PyResult()>& body_form, const std::function<PyResult()>& runtime_form,
                 const std::string& label) {
  for (std::uint64_t allowed : {std::numeric_limits<std::uint64_t>::max(), std::uint64_t(0), std::uint64_t(1)}) {
    const Outcome got = run_with_allowance(body_form, allowed);
    const Outcome want = run_with_allowance(runtime_form, allowed);
    EXPECT_OUTCOME(got.result, expected_of(want.result)) << label << ", allowance " << allowed;
    EXPECT_EQ(got.steps, want.steps) << label << ", allowance " << allowed;
    EXPECT_EQ(got.stopped, want.stopped) << label << ", allowance " << allowed;
  }
}

struct BinaryCase {
  const char* name;
  V (*body)(const V&, const V&);
  PyResult (*runtime)(const PyValue&, const PyValue&);
};

PyResult in_body(const std::function<V()>& f) {
  return body::run_body([&] { return f(); });
}

TEST(BodyPlainSteps, BinaryOperatorsAgreeWithTheRuntime) {
  const BinaryCase cases[] = {
      {"+", [](const V& a, const V& b) { return a + b; }, py_add},
      {"-", [](const V& a, const V& b) { return a - b; }, py_sub},
      {"*", [](const V& a, const V& b) { return a * b; }, py_mul},
      {"/", [](const V& a, const V& b) { return a / b; }, py_truediv},
      {"**", [](const V& a, const V& b) { return body::pow(a, b); }, py_pow},
      {"<", [](const V& a, const V& b) { return V::boolean(a < b); }, py_less},
      {"<=", [](const V& a, const V& b) { return V::boolean(a <= b); }, py_less_equal},
      {"+=",
       [](const V& a, const V& b) {
         V c = a;
         c += b;
         return c;
       },
       py_iadd},
  };
  const std::size_t n = grid().size();
  for (const BinaryCase& c : cases) {
    for (std::size_t i = 0; i < n; ++i) {
      for (std::size_t j = 0; j < n; ++j) {
        const std::string label = exact_text(grid()[i]) + " " + c.name + " " + exact_text(grid()[j]);
        expect_same([&] { return in_body([&] { return c.body(V(grid()[i]), V(grid()[j])); }); },
                    [&] { return c.runtime(grid()[i], grid()[j]); }, label);
      }
    }
  }
}

TEST(BodyPlainSteps, ComparisonsTheOtherWayRoundSwapTheOperands) {
  for (const PyValue& a : grid()) {
    for (const PyValue& b : grid()) {
      const std::string label = exact_text(a) + " > " + exact_text(b);
      expect_same([&] { return in_body([&] { return V::boolean(V(a) > V(b)); }); },
                  [&] { return py_less(b, a); }, label);
      expect_same([&] { return in_body([&] { return V::boolean(V(a) >= V(b)); }); },
                  [&] { return py_less_equal(b, a); }, label + " (>=)");
    }
  }
}

TEST(BodyPlainSteps, UnaryMinusAndAbsAgreeWithTheRuntime) {
  for (const PyValue& a : grid()) {
    expect_same([&] { return in_body([&] { return -V(a); }); }, [&] { return py_neg(a); },
                "-" + exact_text(a));
    expect_same([&] { return in_body([&] { return body::abs(V(a)); }); }, [&] { return py_abs(a); },
                "abs " + exact_text(a));
  }
}

// A power of two doubles: the body's quick way for a positive finite base
// and a finite exponent against the runtime's py_float_pow, around every
// edge of that way (zero, negative and non-finite bases and exponents,
// overflow, underflow, subnormals).
TEST(BodyPlainSteps, FloatPowerAsTheRuntimeGivesIt) {
  const double bases[] = {1.05, 0.5, 1.0, 2.0, 10.0, 1e308, 5e-324, 1e-300, 0.0, -0.0, -2.0, kInf, -kInf, kNaN};
  const double exponents[] = {0.0, -0.0, 1.0, 0.5, -1.0, 30.0, 2.0, 1e10, -1e10, 400.0, -400.0, 1080.5, kInf, -kInf, kNaN};
  for (double x : bases) {
    for (double y : exponents) {
      const std::string label = exact_text(F(x)) + " ** " + exact_text(F(y));
      expect_same([&] { return in_body([&] { return body::pow(V(x), V(y)); }); },
                  [&] { return py_float_pow(x, y); }, label);
      expect_same([&] { return in_body([&] { return body::pow(V(x), V(y)); }); },
                  [&] { return py_pow(F(x), F(y)); }, label + " (general)");
    }
  }
}

// The edges of the float step, spelled out: these are the results the
// runtime itself gives, so a fast path that drifted would show here first.
TEST(BodyPlainSteps, FloatStepEdges) {
  const struct {
    const char* label;
    std::function<V()> f;
    Expected want;
    std::uint64_t steps;
  } cases[] = {
      {"1 / -0.0", [] { return V(1) / V(-0.0); }, PyError::zero_division(), 1},
      {"0.0 / 0", [] { return V(0.0) / V(0); }, PyError::zero_division(), 1},
      {"NaN / 2", [] { return V(kNaN) / V(2); }, F(kNaN), 1},
      {"-0.0 + 0.0", [] { return V(-0.0) + V(0.0); }, F(0.0), 1},
      {"-0.0 - 0.0", [] { return V(-0.0) - V(0.0); }, F(-0.0), 1},
      {"True + 0.5", [] { return V::boolean(true) + V(0.5); }, F(1.5), 1},
      {"2**63 - 1 as a float", [] { return V(kMax64) * V(1.0); }, F(9223372036854775808.0), 1},
      {"1e308 * 10", [] { return V(1e308) * V(10); }, F(kInf), 1},
      {"NaN < NaN", [] { return V::boolean(V(kNaN) < V(kNaN)); }, B(false), 1},
      {"-0.0 <= 0", [] { return V::boolean(V(-0.0) <= V(0)); }, B(true), 1},
      {"2 ** 0.5", [] { return body::pow(V(2), V(0.5)); }, F(1.4142135623730951), 0},
      {"-8.0 ** (1/3) is complex", [] { return body::pow(V(-8.0), V(1.0 / 3.0)); },
       C(1.0000000000000002, 1.7320508075688772), 0},
      {"0.0 ** -1", [] { return body::pow(V(0.0), V(-1)); }, PyError::zero_division(), 0},
      {"10.0 ** 400", [] { return body::pow(V(10.0), V(400)); }, PyError::overflow(), 0},
  };
  for (const auto& c : cases) {
    const Outcome got = run_with_allowance([&] { return in_body(c.f); }, std::numeric_limits<std::uint64_t>::max());
    EXPECT_OUTCOME(got.result, c.want) << c.label;
    EXPECT_EQ(got.steps, c.steps) << c.label;
  }
}

}  // namespace qv::body_plain_steps_test
