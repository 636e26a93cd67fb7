// Computing a procedure's outputs: through the model's native entry, or by
// evaluating each output expression and checking the declared equations.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/error_answers.hpp"
#include "engine/procedure_steps.hpp"
#include "expr/eval_complex.hpp"
#include "expr/expr_magnitude.hpp"
#include "num/float_constants.hpp"
#include "num/number_print.hpp"

namespace qv {
namespace {

// Real unless the imaginary part exceeds 1e-12 times the larger of |re| and 1. With re = 3 the
// limit is 3e-12, so im = 1e-13 passes as real while im = 1e-11 is refused.
bool clearly_complex(const ComplexValue& z) {
  return std::fabs(z.im) > std::max(std::fabs(z.re), 1.0) * kImaginaryTolerance;
}

// A value that rounds to zero (or a subnormal) while the formula says it is
// some power of ten far below the smallest normal double.
std::optional<double> underflow_estimate(const Expr& tree, const SymbolValues& values, double re) {
  // Only a real part of exactly zero or a subnormal one is looked at; any normal value gives no
  // estimate.
  if (re != 0.0 && std::fpclassify(re) != FP_SUBNORMAL) return std::nullopt;
  const std::optional<double> estimate = log_magnitude(tree, values);
  // Writing !(x < -307) also turns away a NaN estimate. An estimate of -400.3 is later shown as
  // "about 1e-401" through floor.
  if (!estimate || !std::isfinite(*estimate) || !(*estimate < -307)) return std::nullopt;
  return estimate;
}

// The largest relative mismatch of the equations; infinite when a side
// cannot be evaluated, NaN terms ignored.
double equations_residual(const Procedure& procedure, const SymbolValues& values) {
  // Starting at 0 means a procedure with no equations reports a residual of 0.
  double residual = 0.0;
  for (const Equation& eq : procedure.equations) {
    const Result<ComplexValue> lhs = eval_complex(eq.lhs, values);
    const Result<ComplexValue> rhs = eval_complex(eq.rhs, values);
    // The first equation with a side that does not evaluate ends the loop with an infinite
    // residual.
    if (!lhs || !rhs) return kInf;
    const ComplexValue l = lhs.value(), r = rhs.value();
    // The mismatch is divided by max(|l| + |r|, 1), so it is absolute for small values and
    // relative for large ones. For l = 1000 and r = 1001 the term is 1/2001, about 5e-4.
    const double term = std::hypot(l.re - r.re, l.im - r.im) / std::max(l.modulus() + r.modulus(), 1.0);
    if (term > residual) residual = term;
  }
  return residual;
}

}  // namespace

// There are three outcomes. A missing native entry, or a result that is neither rejected nor Done,
// becomes an internal error. A rejection becomes reject_answer with the inputs read so far. Only
// Done is finished into `out`.
void compute_native(Answer& out, const Pack& model, const Procedure& procedure, std::string_view key,
                    const ProcedureWork& work) {
  if (model.native == nullptr) {
    out = internal_error_answer();
    return;
  }
  NativeOutcome outcome = model.native(key, work.args);
  if (const auto* rejected = outcome.as_rejected()) {
    out = reject_answer(procedure, work.read.si, rejected->reason);
    return;
  }
  auto* done = std::get_if<NativeOutcome::Done>(&outcome.result);
  if (done == nullptr) {
    out = internal_error_answer();
    return;
  }
  finish_answer_in(out, procedure, std::move(done->outputs), done->residual, work.read, model);
}

// Refusals come in this order for each output: a missing expression, or a value that does not
// evaluate or is not finite, gives an internal error. A clearly complex value and an underflowing
// one give a reject answer.
Answer compute_expressions(const Pack& model, const Procedure& procedure, const ProcedureWork& work) {
  const SymbolValues inputs = read_symbol_values(work.read);
  std::vector<OutputPair> pairs;
  SymbolValues with_outputs = inputs;
  for (const OutputSpec& spec : procedure.outputs) {
    if (!spec.expr) return internal_error_answer();
    // Each expression is evaluated with the inputs only, so an output's formula cannot use another
    // output's value.
    const Result<ComplexValue> z = eval_complex(*spec.expr, inputs);
    if (!z || !z.value().is_finite()) return internal_error_answer();
    const ComplexValue v = z.value();
    if (clearly_complex(v))
      return reject_answer(procedure, work.read.si, spec.symbol + " has no real value for these inputs");
    if (const auto estimate = underflow_estimate(*spec.expr, inputs, v.re))
      return reject_answer(procedure, work.read.si,
                           "with these inputs, " + spec.symbol + " comes out at about 1e" +
                               format_fixed(std::floor(*estimate), 0) +
                               ", smaller than the smallest number this program can represent (about 1e-308): it "
                               "is effectively zero");
    const double value = v.re + 0.0;  // no negative zero
    pairs.push_back({spec.symbol, JsonValue::number(value)});
    with_outputs.insert_or_assign(spec.symbol, value);
  }
  // The outputs are added to the values before the equations are checked, so equations that tie
  // outputs to inputs can be tested.
  const double residual = equations_residual(procedure, with_outputs);
  return finish_answer(procedure, collect_outputs(procedure, model, pairs), residual, work.read, model);
}

}  // namespace qv
