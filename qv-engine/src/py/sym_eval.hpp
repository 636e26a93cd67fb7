#pragma once
// Numeric evaluation of symbolic expressions in doubles. It lives with the
// runtime because a Rational takes the runtime's correctly rounded double.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "pysym/sym_expr.hpp"

namespace qv {

// A symbol's value by its name, or nothing.
using SymbolLookup = std::function<std::optional<double>(const std::string& name)>;
// The lookup that values no symbol.
std::optional<double> no_symbol_values(const std::string& name);

// The real value of an expression (float conversion, JSON). Undefined: no
// value exists (an unvalued symbol, zoo, nan, a pole, an integer exponent
// beyond 32 bits, an infinite or NaN result); NotReal: only a complex one.
enum class EvalFailure : std::uint8_t { Undefined, NotReal };
struct EvalOutcome {
  double value = 0.0;
  std::optional<EvalFailure> failure;
  bool ok() const { return !failure; }
};
EvalOutcome sym_evalf(const Sym& e, const SymbolLookup& lookup);

// The evaluator behind the evalf method. Unlike sym_evalf it does not check
// the finiteness of a result and saturates integer exponents to 32 bits.
enum class ComplexEvalFailure : std::uint8_t { DivisionByZero, NoValue, NotReal };
struct ComplexEvalOutcome {
  double value = 0.0;
  std::optional<ComplexEvalFailure> failure;
  bool ok() const { return !failure; }
};
ComplexEvalOutcome sym_eval_complex(const Sym& e, const SymbolLookup& lookup);

}  // namespace qv
