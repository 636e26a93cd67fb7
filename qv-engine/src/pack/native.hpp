#pragma once
// The native procedure entry: the model supplies it, the solver calls it with
// the coerced inputs and reads back the outputs, a refusal or no answer.
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "coerce/coerced_value.hpp"
#include "json/json.hpp"
#include "pack/native_args.hpp"

namespace qv {

// NativeArgs (pack/native_args.hpp) maps each input symbol to its coerced
// value; a numeric input arrives as Number in base units.

struct OutputPair {
  std::string symbol;
  JsonValue value;
};

struct NativeOutcome {
  struct Done {
    std::vector<OutputPair> outputs;  // in the model's output order
    // Largest distance between the body's first run and its re-run; 0 when
    // they agree, infinite or NaN when the re-run failed.
    double residual = 0.0;
  };
  struct Rejected {
    std::string reason;  // without the final full stop
  };
  struct NoAnswer {};

  std::variant<Done, Rejected, NoAnswer> result = NoAnswer{};

  static NativeOutcome done(std::vector<OutputPair> outputs, double residual) {
    return {Done{std::move(outputs), residual}};
  }
  static NativeOutcome rejected(std::string reason) { return {Rejected{std::move(reason)}}; }
  static NativeOutcome no_answer() { return {NoAnswer{}}; }

  const Done* as_done() const { return std::get_if<Done>(&result); }
  const Rejected* as_rejected() const { return std::get_if<Rejected>(&result); }
  bool is_no_answer() const { return std::holds_alternative<NoAnswer>(result); }
};

// Runs on the caller's thread and keeps nothing between calls. The key is
// the capability key exactly as the request gave it.
using NativeFn = NativeOutcome (*)(std::string_view key, const NativeArgs& args);

}  // namespace qv
