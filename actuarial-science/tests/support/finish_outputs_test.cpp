#include "support/finish_outputs.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "json/json.hpp"
#include "py/builtins.hpp"
#include "py/repr.hpp"
#include "py/work.hpp"
#include "pyfmt/format.hpp"
#include "support/body_idiom.hpp"
#include "test_support/body_values.hpp"

namespace qv::act {
namespace {

using namespace qv::test_support::body_values;

TEST(FinishOutputsTest, FloatsKeepTwelveSignificantDigits) {
  struct Case {
    double x;
    double want;
  } cases[] = {
      {1628.894626777442, 1628.89462678},
      {0.1 + 0.2, 0.3},
      {1.0 / 3.0, 0.333333333333},
      {2.0 / 3.0, 0.666666666667},
      {123456789012345.67, 123456789012000.0},
      {999999999999.5, 1000000000000.0},
      {1e-20 / 3.0, 3.33333333333e-21},
      {-2.0 / 3.0, -0.666666666667},
      {1.7976931348623157e308, 1.79769313486e308},
      {5e-324, 4.94065645841e-324},
  };
  for (const auto& c : cases) {
    PyResult r = clean_output_value(F(c.x));
    ASSERT_TRUE(r.ok() && r.value().is(Kind::Float)) << show(r);
    EXPECT_EQ(r.value().as_float(), c.want) << py_repr(PyValue::flt(c.x));
  }
}

// The finishing as the runtime spells it: the ".12g" text read back by
// float(). finish_float must give the same double for every finite input.
double finished_through_text(double x) {
  const Result<std::string> text = py_format(PyValue::flt(x), ".12g");
  const PyResult back = py_float(py_str_new(text.value()));
  return back.value().as_float();
}

std::vector<double> finishing_samples() {
  // The zeros first, while the recent finishes are still unfilled.
  std::vector<double> xs = {0.0, -0.0, 1.0, -1.0, 0.5, 1e-320, 5e-324, 2.2250738585072014e-308, 1.7976931348623157e308,
                            999999999999.5, 999999999998.5, 123456789012.5, 100000000000.5, 0.1, 1e22, 1e-5};
  std::mt19937_64 rng(20);
  // Every bit pattern of a finite double, from subnormals to the largest.
  for (int k = 0; k < 200000; ++k) {
    const double x = std::bit_cast<double>(rng());
    if (std::isfinite(x) && x != 0.0) xs.push_back(x);
  }
  // Ties and near-ties at the twelfth digit: a 13-digit integer ending in 5,
  // scaled by powers of ten and two, and its neighbours.
  std::uniform_int_distribution<std::int64_t> thirteen(1000000000000, 9999999999999);
  for (int k = 0; k < 20000; ++k) {
    const double tie = static_cast<double>(thirteen(rng) / 10 * 10 + 5);
    for (double scale : {1.0, 0.1, 0.5, 0.25, 1e-3, 1e10, 0.125, 1e-300, 1e290}) {
      const double x = tie * scale;
      xs.insert(xs.end(), {x, std::nextafter(x, 0.0), std::nextafter(x, 2 * x), -x});
    }
  }
  // Every decimal exponent around those finished in plain double steps
  // (1e-11 to 1e33), and each power of ten with its neighbours, where the
  // exponent of a double is decided.
  std::uniform_real_distribution<double> exponent(-14.0, 36.0);
  for (int k = 0; k < 200000; ++k) xs.push_back(std::pow(10.0, exponent(rng)));
  for (int e = -14; e <= 36; ++e) {
    const double p = std::stod("1e" + std::to_string(e));
    for (double x : {p, std::nextafter(p, 0.0), std::nextafter(p, 2 * p), p * (1 - 5e-13), p * (1 + 5e-13)})
      xs.insert(xs.end(), {x, 9.999999999995 * x, std::nextafter(9.999999999995 * x, 0.0), 1.000000000005 * x});
  }
  // Values of the procedures' size: money amounts and rates.
  std::uniform_real_distribution<double> amount(1.0, 1e6);
  for (int k = 0; k < 20000; ++k) xs.push_back(amount(rng) * std::pow(1.05, k % 60));
  return xs;
}

TEST(FinishOutputsTest, FinishFloatAgreesWithTheTwelveDigitText) {
  int mismatches = 0;
  for (double x : finishing_samples()) {
    const double want = finished_through_text(x);
    const double got = finish_float(x);
    if (std::bit_cast<std::uint64_t>(got) != std::bit_cast<std::uint64_t>(want) && ++mismatches <= 5)
      ADD_FAILURE() << py_repr(PyValue::flt(x)) << " finishes to " << py_repr(PyValue::flt(got)) << ", not "
                    << py_repr(PyValue::flt(want));
  }
  EXPECT_EQ(mismatches, 0);
}

// Finishing a float adds 0.0 with the runtime's addition: one work step,
// refused by a work limit like any other step.
TEST(FinishOutputsTest, AFloatCostsOneWorkStep) {
  start_unlimited_work();
  const std::uint64_t before = work_steps();
  ASSERT_TRUE(clean_output_value(F(1.0 / 3.0)).ok());
  EXPECT_EQ(work_steps() - before, 1u);
  set_work_limit(work_steps());
  EXPECT_EQ(show(clean_output_value(F(1.0 / 3.0))), "Unsupported: work limit");
  EXPECT_EQ(show(clean_output_value(F(-0.0))), "0.0");  // a zero takes no step
  start_unlimited_work();
}

TEST(FinishOutputsTest, OtherValuesByKind) {
  struct Case {
    const char* label;
    V x;
    std::string want;
  } cases[] = {
      {"negative zero", F(-0.0), "0.0"},
      {"zero", F(0.0), "0.0"},
      {"int zero stays an int", I(0), "0"},
      {"int", I(7), "7"},
      {"bool is not a number here", B(true), "True"},
      {"big int", Big10(30), "1000000000000000000000000000000"},
      {"nan", F(kNaN), "nan"},
      {"+inf", F(kInf), "inf"},
      {"-inf", F(-kInf), "-inf"},
      {"str", S("udd"), "'udd'"},
      {"None", None(), "None"},
      {"zero fraction", Q(0, 1), "0.0"},
      {"fraction", Q(1, 3), "0.333333333333"},
      {"tuple becomes a list", T({F(0.1 + 0.2), I(3), F(-0.0)}), "[0.3, 3, 0.0]"},
      {"nested lists", L({L({F(1.0 / 3.0), T({F(2.0 / 3.0)})}), L({})}), "[[0.333333333333, [0.666666666667]], []]"},
      {"zero complex", V(PyValue::complex(0.0, 0.0)), "0.0"},
      {"complex", V(PyValue::complex(1.0, 1.0)), "Type: a number is required"},
      {"dict", V(py_dict_new({})), "Type: a number is required"},
      {"bad element fails the whole list", L({F(0.5), V(py_dict_new({}))}), "Type: a number is required"},
  };
  for (const auto& c : cases) EXPECT_EQ(show(clean_output_value(c.x)), c.want) << c.label;
}

TEST(FinishOutputsTest, ASequenceReturnsANewList) {
  V xs = L({F(0.1 + 0.2), F(-0.0)});
  PyResult r = clean_output_value(xs);
  ASSERT_TRUE(r.ok());
  EXPECT_NE(r.value().object(), xs.get().object());
  EXPECT_EQ(py_repr(xs.get()), "[0.30000000000000004, -0.0]");
}

TEST(FinishOutputsTest, AListHoldingItselfEndsInAnError) {
  V xs = L({F(1.0)});
  body::append(xs, xs);
  EXPECT_EQ(show(clean_output_value(xs)), "Other: maximum recursion depth exceeded");
  xs.get().list().items.clear();  // break the cycle so the list is freed
}

TEST(FinishOutputsTest, DictKeepsInsertionOrderAndIsNotChanged) {
  V outputs(py_dict_new({
      {py_str_new("z"), PyValue::flt(1.0 / 3.0)},
      {py_str_new("a"), PyValue::integer(0)},
      {py_str_new("m"), py_tuple_new({PyValue::flt(-0.0)})},
      {py_str_new("flag"), PyValue::boolean(false)},
  }));
  PyResult r = finish_outputs(outputs);
  EXPECT_EQ(show(r), "{'z': 0.333333333333, 'a': 0, 'm': [0.0], 'flag': False}");
  ASSERT_TRUE(r.ok());
  EXPECT_NE(r.value().object(), outputs.get().object());
  EXPECT_EQ(py_repr(outputs.get()), "{'z': 0.3333333333333333, 'a': 0, 'm': (-0.0,), 'flag': False}");
  EXPECT_EQ(show(finish_outputs(V(py_dict_new({})))), "{}");
}

TEST(FinishOutputsTest, FailuresReturnAnErrorInsteadOfADict) {
  V outputs(py_dict_new({
      {py_str_new("ok"), PyValue::flt(0.5)},
      {py_str_new("bad"), py_dict_new({})},
  }));
  EXPECT_EQ(show(finish_outputs(outputs)), "Type: a number is required");
  EXPECT_EQ(show(finish_outputs(L({F(1.0)}))), "Unsupported: method .items");
  EXPECT_EQ(show(finish_outputs(S("AV"))), "Unsupported: str.items");
}

// A body's `finished` finishes each value as it is put into the dict; it
// must give what finish_outputs gives for the dict of the same pairs: the
// same dict or error and the same work steps, also under a work limit that
// stops it after any of its steps.
TEST(FinishOutputsTest, FinishedAgreesWithFinishOutputsOfTheDict) {
  using Pairs = std::initializer_list<std::pair<V, V>>;
  const auto tables = [] {
    return std::vector<std::vector<std::pair<V, V>>>{
        {{"AV", F(1628.894626777442)}, {"PV", F(0.1 + 0.2)}, {"factor", F(-0.0)}},
        {{"n", I(0)}, {"flag", B(true)}, {"big", Big10(30)}, {"name", S("udd")}, {"none", None()}},
        {{"nan", F(kNaN)}, {"inf", F(kInf)}, {"third", F(1.0 / 3.0)}, {"tiny", F(5e-324)}},
        {{"rows", L({T({F(2.0 / 3.0), I(3)}), L({F(1e-20 / 3.0)})})}, {"q", Q(1, 3)}},
        {{"ok", F(0.5)}, {"bad", V(py_dict_new({}))}, {"after", F(0.25)}},
        {{"AV", F(1.0)}, {"AV", F(2.0 / 3.0)}},  // a repeated key stays as given
        {},
    };
  };
  const std::size_t count = tables().size();
  for (std::size_t t = 0; t < count; ++t) {
    for (std::uint64_t allowed = 0; allowed <= 4; ++allowed) {
      const auto outcome = [&](auto finish) {
        start_unlimited_work();
        const std::uint64_t before = work_steps();
        if (allowed < 4) set_work_limit(before + allowed);
        const std::string text = show(finish(tables()[t]));
        const bool stopped = take_work_stop();
        start_unlimited_work();
        return text + " steps " + std::to_string(work_steps() - before) + (stopped ? " stopped" : "");
      };
      const std::string one_pass = outcome([](const std::vector<std::pair<V, V>>& pairs) {
        return body::run_body([&] {
          switch (pairs.size()) {  // `finished` takes its pairs in braces, as bodies write them
            case 0: return finished(Pairs{});
            case 2: return finished({pairs[0], pairs[1]});
            case 3: return finished({pairs[0], pairs[1], pairs[2]});
            case 4: return finished({pairs[0], pairs[1], pairs[2], pairs[3]});
            default: return finished({pairs[0], pairs[1], pairs[2], pairs[3], pairs[4]});
          }
        });
      });
      const std::string two_passes = outcome([](const std::vector<std::pair<V, V>>& pairs) {
        PyPairs items;
        for (const auto& [k, v] : pairs) items.emplace_back(k.get(), v.get());
        return finish_outputs(V(py_dict_new(std::move(items))));
      });
      EXPECT_EQ(one_pass, two_passes) << "table " << t << ", allowance " << allowed;
    }
  }
}

}  // namespace
}  // namespace qv::act
