#include "runner/checked_runner.hpp"

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "runner/runner_diagnostics.hpp"
#include "body/body.hpp"
#include "py/distance.hpp"
#include "coerce/interop.hpp"
#include "py/repr.hpp"

namespace qv::act {

using namespace qv::body;

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Copies under the container's read guard, so the walk below needs no guard.
PyPairs dict_items(const PyValue& dict) {
  ReadScope reading(dict);
  return dict.dict().items;
}
PyVec sequence_items(const PyValue& seq) {
  if (seq.is(Kind::Tuple)) return seq.tuple().items;
  ReadScope reading(seq);
  return seq.list().items;
}

// A float (or a complex part) that is not finite, also inside lists and
// tuples. Nesting too deep to walk counts as unrepresentable too.
bool holds_non_finite(const PyValue& v) {
  switch (v.kind()) {
    case Kind::Float: return !std::isfinite(v.as_float());
    case Kind::Complex: return !std::isfinite(v.re()) || !std::isfinite(v.im());
    case Kind::List:
    case Kind::Tuple: {
      DepthScope depth;
      if (depth.too_deep()) return true;
      for (const PyValue& item : sequence_items(v)) {
        if (holds_non_finite(item)) return true;
      }
      return false;
    }
    default: return false;
  }
}

bool any_output_non_finite(const PyPairs& outputs) {
  for (const auto& [key, value] : outputs) {
    if (holds_non_finite(value)) return true;
  }
  return false;
}

std::vector<OutputPair> output_pairs(const PyPairs& outputs) {
  std::vector<OutputPair> pairs;
  pairs.reserve(outputs.size());
  for (const auto& [key, value] : outputs) pairs.push_back({py_str(key), py_to_json(value)});
  return pairs;
}

// Every entry of the call converted afresh, keyed by its symbol: the second
// run shares no mutable value with the first.
PyValue keyword_dict(const NativeArgs& args) {
  PyPairs pairs;
  pairs.reserve(args.size());
  for (const auto& [symbol, value] : args) pairs.emplace_back(py_str_new(symbol), py_from_input(value));
  return py_dict_new(std::move(pairs));
}

// The body run again on the inputs taken from the keyword dict.
PyResult second_run(const PyValue& keywords, ProcedureBody body, std::span<const std::string_view> symbols) {
  return run_body([&] {
    V given(keywords);
    PyVec inputs;
    inputs.reserve(symbols.size());
    for (std::string_view symbol : symbols) inputs.push_back(given[V(symbol)].get());
    return unwrap(body(inputs));
  });
}

// The largest distance of the second run's outputs from the first run's. Only
// the second run's outputs are walked; one the first run lacks is +infinity.
// max() keeps r unless r < d, so a NaN distance leaves it as it was.
PyResult compare_runs(const PyValue& first, const PyValue& second) {
  return run_body([&] {
    V earlier(first);
    V r = 0.0;
    for (V item : iterate(method(V(second), "items"))) {
      auto [key, value] = unpack<2>(item);
      if (!contains(earlier, key)) {
        r = kInfinity;
        break;
      }
      V d = unwrap(value_distance(earlier[key].get(), value.get()));
      r = max({r, d});
    }
    return r;
  });
}

// The residual of the re-run, or the error that made the check fail.
Result<double> rerun_residual(const PyValue& first, const PyValue& keywords, ProcedureBody body,
                              std::span<const std::string_view> symbols) {
  PyResult second = second_run(keywords, body, symbols);
  if (!second.ok()) {
    if (second.error().kind == ErrorKind::Unsupported) return std::move(second).error();
    return kInfinity;
  }
  QV_TRY(PyValue r, compare_runs(first, second.value()));
  return py_to_float(r);
}

}  // namespace

NativeOutcome run_checked(PyResult first, const NativeArgs& args, ProcedureBody body,
                          std::span<const std::string_view> symbols) {
  return run_with_check(std::move(first), args, [&](const PyValue& outputs, const PyValue& keywords) {
    return rerun_residual(outputs, keywords, body, symbols);
  });
}

NativeOutcome run_with_check(PyResult first, const NativeArgs& args, const ResidualCheck& check) {
  if (!first.ok()) {
    PyError error = std::move(first).error();
    if (error.kind == ErrorKind::Value) return NativeOutcome::rejected(std::move(error.text));
    debug_line("internal error: ", py_error_debug(error));
    return NativeOutcome::no_answer();
  }
  const PyValue& outputs = first.value();
  if (!outputs.is(Kind::Dict)) return NativeOutcome::no_answer();

  const PyPairs items = dict_items(outputs);
  if (any_output_non_finite(items)) return NativeOutcome::rejected(std::string(kUnrepresentableResult));
  std::vector<OutputPair> pairs = output_pairs(items);

  double residual = kNaN;
  Result<double> checked = check(outputs, keyword_dict(args));
  if (checked.ok()) {
    residual = checked.value();
  } else {
    debug_line("check error: ", py_error_debug(checked.error()));
  }
  if (!(residual <= 1e-9)) debug_line("check failed: residual ", residual_text(residual));
  return NativeOutcome::done(std::move(pairs), residual);
}

}  // namespace qv::act
