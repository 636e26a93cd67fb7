#include "runner/checked_runner.hpp"

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <optional>
#include <utility>
#include <vector>

#include "runner/runner_diagnostics.hpp"
#include "body/body.hpp"
#include "py/distance.hpp"
#include "coerce/interop.hpp"
#include "py/repr.hpp"
#include "json/json.hpp"

namespace qv::act {

using namespace qv::body;

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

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
    // A float, the usual output, is tested here, without the walk's call.
    if (value.is(Kind::Float) ? !std::isfinite(value.as_float()) : holds_non_finite(value)) return true;
  }
  return false;
}

// An output as the pair the caller is given, made where the vector keeps it:
// the conversion's result is that element itself, so no finished pair is
// moved and dropped.
struct OutputOf {
  const PyValue& key;
  const PyValue& value;
  // A body's keys are strs: their text is py_str's, without the call.
  operator OutputPair() const { return {key.is(Kind::Str) ? key.str() : py_str(key), py_to_json(value)}; }
};

std::vector<OutputPair> output_pairs(const PyPairs& outputs) {
  std::vector<OutputPair> pairs;
  pairs.reserve(outputs.size());
  for (const auto& [key, value] : outputs) pairs.emplace_back(OutputOf{key, value});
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

// The body run again on its inputs converted afresh from the entries the
// first run was given (`found`, by `symbols`; none where the arguments lack
// the symbol): the second run shares no mutable value with the first.
PyResult second_run(ProcedureBody body, std::span<const std::string_view> symbols, FoundInputs found) {
  return run_body([&] {
    InputValues inputs;
    for (std::size_t k = 0; k < symbols.size(); ++k) {
      if (found[k] == nullptr) raise(PyError::key(std::string(symbols[k])));  // the first run had it
      inputs.push_back(py_from_input(*found[k]));
    }
    return unwrap(body(inputs.inputs()));
  });
}

// The runtime's equality of two keys. Two strs, as a body's output names
// are, are equal when they are one str or hold the same bytes, as py_eq has
// it; only other keys need its general dispatch.
bool same_key(const PyValue& a, const PyValue& b) {
  if (a.is(Kind::Str) && b.is(Kind::Str)) return a.object() == b.object() || a.str() == b.str();
  return py_eq(a, b);
}

// The value of `key` in a dict's pairs: the first pair with an equal key.
const PyValue* find_value(const PyPairs& pairs, const PyValue& key) {
  for (const auto& [k, v] : pairs)
    if (same_key(k, key)) return &v;
  return nullptr;
}

// value_distance of two outputs. Two floats whose difference is zero, as a
// re-run's outputs usually are, are 0.0 after its one step, without the call.
V output_distance(const PyValue& a, const PyValue& b) {
  if (a.is(Kind::Float) && b.is(Kind::Float) && a.as_float() - b.as_float() == 0.0) {
    detail::count_step();
    return V(0.0);
  }
  return unwrap(value_distance(a, b));
}

// The largest distance of the second run's outputs from the first run's
// (`first`, whose pairs are `first_items`). Only the second run's outputs are
// walked; one the first run lacks is +infinity. max() keeps r unless r < d,
// so a NaN distance leaves it as it was.
PyResult compare_runs(const PyValue& first, const PyPairs& first_items, const PyValue& second) {
  return run_body([&] {
    if (!second.is(Kind::Dict)) {
      // Whatever else the second run gave is walked as the runtime walks it.
      V earlier(first);
      V r = 0.0;
      for (V item : iterate(method(V(second), "items"))) {
        auto [key, value] = unpack<2>(item);
        if (!contains(earlier, key)) return V(kInfinity);
        r = max({r, unwrap(value_distance(earlier[key].get(), value.get()))});
      }
      return r;
    }
    ReadScope reading(second);
    const PyPairs& later = second.dict().items;
    V r = 0.0;
    for (const auto& [key, value] : later) {
      const PyValue* earlier = find_value(first_items, key);
      if (earlier == nullptr) return V(kInfinity);
      V d = output_distance(*earlier, value);
      if (r < d) r = std::move(d);
    }
    return r;
  });
}

// The residual of the re-run, or the error that made the check fail.
Result<double> rerun_residual(const PyValue& first, const PyPairs& first_items, ProcedureBody body,
                              std::span<const std::string_view> symbols, FoundInputs found) {
  PyResult second = second_run(body, symbols, found);
  if (!second.ok()) {
    if (second.error().kind == ErrorKind::Unsupported) return std::move(second).error();
    return kInfinity;
  }
  QV_TRY(PyValue r, compare_runs(first, first_items, second.value()));
  if (r.is(Kind::Float)) return r.as_float();
  return py_to_float(r);
}

// The first result classified: the refusal or no answer it means, or
// nothing for a dict of finite outputs, which the runner goes on with.
std::optional<NativeOutcome> classify(PyResult& first) {
  if (!first.ok()) {
    PyError error = std::move(first).error();
    if (error.kind == ErrorKind::Value) return NativeOutcome::rejected(std::move(error.text));
    debug_line("internal error: ", py_error_debug(error));
    return NativeOutcome::no_answer();
  }
  const PyValue& outputs = first.value();
  if (!outputs.is(Kind::Dict)) return NativeOutcome::no_answer();
  ReadScope reading(outputs);
  if (any_output_non_finite(outputs.dict().items)) return NativeOutcome::rejected(std::string(kUnrepresentableResult));
  return std::nullopt;
}

NativeOutcome done(const PyPairs& items, const Result<double>& checked) {
  double residual = kNaN;
  if (checked.ok()) {
    residual = checked.value();
  } else {
    debug_line("check error: ", py_error_debug(checked.error()));
  }
  if (!(residual <= 1e-9)) debug_line("check failed: residual ", residual_text(residual));
  return NativeOutcome::done(output_pairs(items), residual);
}

}  // namespace

// The first run's dict is read in place, under its read guard, until the
// outcome is made: nothing else holds it, so it cannot change meanwhile.
NativeOutcome run_checked_found(PyResult first, ProcedureBody body, std::span<const std::string_view> symbols,
                                FoundInputs found) {
  if (auto outcome = classify(first)) return std::move(*outcome);
  const PyValue& outputs = first.value();
  ReadScope reading(outputs);
  const PyPairs& items = outputs.dict().items;
  return done(items, rerun_residual(outputs, items, body, symbols, found));
}

NativeOutcome run_checked(PyResult first, const NativeArgs& args, ProcedureBody body,
                          std::span<const std::string_view> symbols) {
  std::array<const CoercedValue*, kMaxProcedureInputs> found{};
  for (std::size_t k = 0; k < symbols.size(); ++k) {
    const auto entry = args.find(symbols[k]);
    if (entry != args.end()) found[k] = &entry->second;
  }
  return run_checked_found(std::move(first), body, symbols, std::span(found.data(), symbols.size()));
}

NativeOutcome run_with_check(PyResult first, const NativeArgs& args, const ResidualCheck& check) {
  if (auto outcome = classify(first)) return std::move(*outcome);
  const PyValue& outputs = first.value();
  ReadScope reading(outputs);
  return done(outputs.dict().items, check(outputs, keyword_dict(args)));
}

}  // namespace qv::act
