#include "procedures/annuity_yield.hpp"

#include <gmpxx.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "num/number_print.hpp"
#include "procedures/body_support.hpp"
#include "procedures/finish_outputs.hpp"
#include "procedures/root_finding.hpp"
#include "procedures/shared_checks.hpp"
#include "py/distance.hpp"
#include "py/interop.hpp"
#include "py/repr.hpp"

namespace qv::act {

using namespace qv::body;

namespace {

constexpr double kLowestYield = 1e-12;
constexpr double kHighestYield = 0.99;
constexpr const char* kBelowLowestYield =
    "the yield would be below 1e-12 (the present value is too close to the total of the payments)";

// Near a small yield R a_n(x) and PV agree in most of their digits, and the
// closed form, which sees x only through 1 + x, loses about
// eps / ((n + 1) x^2) of the yield's relative accuracy. Below this bound on
// (n + 1) x^2 that would reach the twelfth digit shown, so the equation is
// evaluated in a form without cancellation.
constexpr double kSmallYield = 1e-3;

// NaN for a value that is not a number; only chooses between two forms.
double number_or_nan(const V& x) {
  Result<double> d = py_to_float(x.get());
  return d.ok() ? d.value() : std::numeric_limits<double>::quiet_NaN();
}

bool small_yield(const V& n, const V& x) {
  if (!x.get().is(Kind::Float)) return false;
  double rate = x.get().as_float();
  return 0 < rate && (number_or_nan(n) + 1.0) * rate * rate < kSmallYield;
}

V closed_equation(const V& R, const V& n, const V& PV, const V& x) {
  V t = 1.0 + x;
  V k = -n;
  V p = pow(t, k);
  V q = 1.0 - p;
  V r = R * q;
  V s = r / x;
  return s - PV;
}

// n R - PV rounded once: taken in doubles it would carry the rounding of n R,
// as large as the whole difference at the smallest yields.
V payment_surplus(const V& R, const V& n, const V& PV) {
  mpq_class surplus = mpq_class(to_i64(n)) * mpq_class(to_double(R)) - mpq_class(to_double(PV));
  return V(rational_to_double(surplus.get_num(), surplus.get_den()));
}

// R a_n(x) - PV = (n R - PV) - R (n - a_n(x)), where n - a_n(x) is the sum of
// the positive terms 1 - v^k = -expm1(-k log1p(x)).
V small_yield_equation(const V& R, const V& n, const V& PV, const V& x) {
  V delta = math("log1p", x);
  V shortfall = 0.0;
  std::int64_t count = to_i64(n);
  for (std::int64_t step = 1; step <= count; ++step) shortfall += -math("expm1", -(V(step) * delta));
  return payment_surplus(R, n, PV) - R * shortfall;
}

}  // namespace

V annuity_yield_equation(const V& R, const V& n, const V& PV) {
  return function([R, n, PV](const PyVec& args) {
    V x = args.empty() ? V() : V(args[0]);
    return small_yield(n, x) ? small_yield_equation(R, n, PV, x) : closed_equation(R, n, PV, x);
  });
}

PyResult act_annuity_yield(const PyVec& inputs) {
  if (inputs.size() != 3) return wrong_arity("act_annuity_yield", 3);
  return run_body([&] {
    V PV = inputs[0], R = inputs[1], n = inputs[2];
    unwrap(check_positive("the present value and the payment", tuple({PV, R})));
    unwrap(check_whole_number("the number of payments n", n, 1));
    unwrap(require(n <= 1000, "n must be at most 1000"));
    unwrap(require(PV < n * R, "the present value must be below the total of the payments (a positive yield)"));
    unwrap(require(R * (1.0 - pow(1.99, -n)) / 0.99 < PV, "the yield would exceed 99%"));
    V equation = annuity_yield_equation(R, n, PV);
    // The bracket's lower end: positive unless the yield is below it.
    unwrap(require(0 <= call(equation, kLowestYield), kBelowLowestYield));
    V i = unwrap(bisect_root(equation, kLowestYield, kHighestYield, 500));
    return finished({{"i", i}, {"a_n", PV / R}});
  });
}

// ---- the runner ----

namespace {

// Looked up at every line: the variable may come and go while the program runs.
void debug_line(std::string_view head, const std::string& argument) {
  if (std::getenv("QV_DEBUG") == nullptr) return;
  std::string line;
  line.reserve(head.size() + argument.size() + 1);
  line.append(head).append(argument).push_back('\n');
  std::fwrite(line.data(), 1, line.size(), stderr);  // one write, so lines of threads do not mix
}

// The shortest text that reads back as r, positional, never an exponent.
std::string residual_text(double r) {
  if (std::isnan(r)) return "NaN";
  if (std::isinf(r)) return r > 0 ? "inf" : "-inf";
  if (r == 0) return "0";
  ShortestDigits sd = shortest_digits(r);
  const int count = static_cast<int>(sd.digits.size());
  std::string out = r < 0 ? "-" : "";
  if (sd.exponent < 0) {
    out.append("0.").append(static_cast<std::size_t>(-sd.exponent - 1), '0').append(sd.digits);
  } else if (sd.exponent + 1 >= count) {
    out.append(sd.digits).append(static_cast<std::size_t>(sd.exponent + 1 - count), '0');
  } else {
    out.append(sd.digits, 0, sd.exponent + 1).append(".").append(sd.digits, sd.exponent + 1);
  }
  return out;
}

std::vector<OutputPair> output_pairs(const PyValue& outputs) {
  PyPairs items;
  {
    ReadScope reading(outputs);
    items = outputs.dict().items;
  }
  std::vector<OutputPair> pairs;
  pairs.reserve(items.size());
  for (const auto& [key, value] : items) pairs.push_back({py_str(key), py_to_json(value)});
  return pairs;
}

// Every input of the call converted afresh, keyed by its symbol.
PyValue keyword_dict(const NativeArgs& args) {
  PyPairs pairs;
  pairs.reserve(args.size());
  for (const auto& [symbol, value] : args) pairs.emplace_back(py_str_new(symbol), py_from_input(value));
  return py_dict_new(std::move(pairs));
}

// |R a_n(i) - PV| / PV at the reported yield i, with a_n(i) in the form that
// keeps its digits at a small yield (-expm1(-n log1p(i)) / i for 1 - v^n).
V equation_error(const V& i, const V& n, const V& R, const V& PV) {
  V complement;
  if (small_yield(n, i)) {
    complement = -math("expm1", -n * math("log1p", i));
  } else {
    V t = 1.0 + i;
    V k = -n;
    complement = 1.0 - pow(t, k);
  }
  return abs(R * complement / i - PV) / PV;
}

// The residual value r: the larger of the equation's relative error and the
// distance of the reported a_n from PV / R.
PyResult yield_check(const PyValue& first, const PyValue& keywords) {
  return run_body([&] {
    V outputs(first), given(keywords);
    V i = outputs["i"];
    auto [n, R, PV] = unpack<3>(tuple({given["n"], given["R"], given["PV"]}));
    V rel = equation_error(i, n, R, PV);
    V dist = unwrap(value_distance(outputs["a_n"].get(), (PV / R).get()));
    return max({rel, dist});
  });
}

// The residual, or the error that made the check fail.
Result<double> residual_of(const PyValue& first, const PyValue& keywords) {
  PyResult r = yield_check(first, keywords);
  if (!r.ok()) {
    if (r.error().kind == ErrorKind::Unsupported) return std::move(r).error();
    return std::numeric_limits<double>::infinity();
  }
  return py_to_float(r.value());
}

}  // namespace

NativeOutcome run_annuity_yield(PyResult first, const NativeArgs& args) {
  if (!first.ok()) {
    PyError error = std::move(first).error();
    if (error.kind == ErrorKind::Value) return NativeOutcome::rejected(std::move(error.text));
    debug_line("internal error: ", py_error_debug(error));
    return NativeOutcome::no_answer();
  }
  const PyValue& outputs = first.value();
  if (!outputs.is(Kind::Dict)) return NativeOutcome::no_answer();

  std::vector<OutputPair> pairs = output_pairs(outputs);
  PyValue keywords = keyword_dict(args);
  double residual = std::numeric_limits<double>::quiet_NaN();
  Result<double> checked = residual_of(outputs, keywords);
  if (checked.ok()) {
    residual = checked.value();
  } else {
    debug_line("check error: ", py_error_debug(checked.error()));
  }
  if (!(residual <= 1e-9)) debug_line("check failed: residual ", residual_text(residual));
  return NativeOutcome::done(std::move(pairs), residual);
}

}  // namespace qv::act
