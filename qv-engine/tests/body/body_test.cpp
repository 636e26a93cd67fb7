#include <gtest/gtest.h>

#include <cstring>

#include "body/body.hpp"
#include "py/work.hpp"
#include "pymath/math_module.hpp"
#include "test_support/body_values.hpp"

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

// A string literal's str is shared from the second use on; a text in a
// buffer, whatever its array's length, is a str of that text, and a buffer
// written over with another text gets a str of its own.
TEST(Body, LiteralTextsShareTheirStrAndBuffersKeepTheirText) {
  const auto literal = [] { return V("factor"); };
  const PyValue first = literal().get();
  EXPECT_EQ(first.str(), "factor");
  EXPECT_EQ(literal().get().object(), first.object());

  struct Case {
    const char* label;
    const char* text;
  } cases[] = {
      {"shorter than its buffer", "AV"},
      {"as long as its buffer less its NUL", "abcdefghijklmno"},
      {"empty", ""},
      {"another text at the same place", "PV"},
  };
  char buffer[16];
  for (const Case& c : cases) {
    std::strcpy(buffer, c.text);
    for (int round = 0; round < 2; ++round) {
      const V from_array(buffer);
      const V from_pointer(static_cast<const char*>(buffer));
      EXPECT_EQ(from_array.get().str(), c.text) << c.label;
      EXPECT_EQ(from_pointer.get().str(), c.text) << c.label;
    }
  }
  // A buffer whose last char is no NUL is never read as a text of its full
  // length by the array's form.
  char full[4] = {'a', 'b', '\0', 'x'};
  EXPECT_EQ(V(full).get().str(), "ab");
}

// Each typed function is the module's function of its own name: the same
// value, the same error. At 0.25 every function gives another value, so a
// function wired to a neighbour's name shows.
TEST(Body, EachMathFunctionIsTheModulesFunctionOfItsName) {
  using namespace test_support::body_values;
  struct Function {
    const char* name;
    V (*call)(const V&);
  };
  const Function functions[] = {
      {"sqrt", body::sqrt},   {"exp", body::exp},       {"expm1", body::expm1}, {"log", body::log},
      {"log1p", body::log1p}, {"lgamma", body::lgamma}, {"erf", body::erf},     {"erfc", body::erfc},
      {"isfinite", body::isfinite},
  };
  const V arguments[] = {F(0.25), F(-1.0), F(0.0), F(710.0), F(kNaN), F(kInf), I(4), Q(1, 4), Big10(400), S("x")};
  for (const Function& f : functions) {
    for (const V& x : arguments) {
      EXPECT_EQ(show(body::run_body([&] { return f.call(x); })), show(py_math_call(f.name, x.get())))
          << f.name << "(" << show(x.get()) << ")";
    }
  }
}

TEST(Body, AppendGrowsTheListItselfAndRefusesATuple) {
  using namespace test_support::body_values;
  V xs = L({I(1)});
  V same = xs;
  body::append(xs, F(2.5));
  EXPECT_EQ(show(same.get()), "[1, 2.5]");

  PyResult tuple = body::run_body([] {
    body::append(T({I(1)}), I(2));
    return V();
  });
  EXPECT_EQ(show(tuple), "Unsupported: method .append");
}

}  // namespace
}  // namespace qv
