#include <gtest/gtest.h>

#include "body/body.hpp"
#include "py/work.hpp"

namespace qv {
namespace {

using body::V;

// P (1 + i)^t, as a procedure body writes it.
PyResult accumulated_value(const V& P, const V& i, const V& t) {
  return body::run_body([&] { return P * body::pow(1 + i, t); });
}

TEST(Body, FormulaComputesThroughTheRuntime) {
  const std::uint64_t before = work_steps();
  PyResult r = accumulated_value(1000, 0.05, 10);
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r.value().kind(), Kind::Float);
  EXPECT_EQ(r.value().as_float(), 1628.894626777442);
  // One addition and one multiplication; the power counts no step.
  EXPECT_EQ(work_steps() - before, 2u);
}

TEST(Body, IntegersStayExact) {
  PyResult r = accumulated_value(2, 1, 70);  // 2 * 2**70 does not fit 64 bits
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r.value().kind(), Kind::BigInt);
  EXPECT_EQ(r.value().bigint(), mpz_class("2361183241434822606848"));
}

TEST(Body, RuntimeErrorsReachTheBoundaryAsValues) {
  PyResult r = body::run_body([] { return V(1) / V(0); });
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.error(), PyError::zero_division());

  PyResult check = body::run_body([]() -> V {
    V i = -0.5;
    if (i <= -1) body::raise_value("the interest rate i must be above -100%");
    return i;
  });
  EXPECT_TRUE(check.ok());
}

TEST(Body, LoopsAndContainers) {
  PyResult r = body::run_body([] {
    V flows = body::list({100, 200.5, 300});
    V total = 0;
    for (V x : body::iterate(flows)) total = total + x;
    return body::tuple({total, body::len(flows), flows[-1]});
  });
  ASSERT_TRUE(r.ok());
  const PyVec& t = r.value().tuple().items;
  EXPECT_EQ(t[0].as_float(), 600.5);
  EXPECT_EQ(t[1].as_int(), 3);
  EXPECT_EQ(t[2].as_int(), 300);
}

TEST(Body, FunctionValuesNeverThrowPastTheirBoundary) {
  V halve = body::function([](const PyVec& args) { return V(args[0]) / 2; });
  PyResult ok = py_call(halve.get(), PyValue::integer(3));
  ASSERT_TRUE(ok.ok());
  EXPECT_EQ(ok.value().as_float(), 1.5);
  PyResult bad = py_call(halve.get(), py_str_new("x"));
  EXPECT_EQ(bad.error(), PyError::type("unsupported operand for /"));
}

}  // namespace
}  // namespace qv
