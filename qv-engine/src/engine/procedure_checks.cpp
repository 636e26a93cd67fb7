// The checks between reading a procedure's inputs and computing: missing
// inputs, the whole-number rule and the declared conditions.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/error_answers.hpp"
#include "engine/procedure_steps.hpp"
#include "engine/reused_text.hpp"
#include "engine/outcome.hpp"
#include "expr/eval_complex.hpp"

namespace qv {
namespace {

// The real value of a condition's difference; NaN when it cannot be
// evaluated or is clearly complex.
double condition_difference(const Condition& condition, const SymbolValues& values) {
  const Result<ComplexValue> z = eval_complex(condition.diff, values);
  if (!z) return std::numeric_limits<double>::quiet_NaN();
  const ComplexValue v = z.value();
  if (std::fabs(v.im) > std::max(std::fabs(v.re), 1.0) * kImaginaryTolerance)
    return std::numeric_limits<double>::quiet_NaN();
  return v.re;
}

// NaN holds for no comparison, and a comparison written no known way for no
// value.
bool condition_holds(ConditionOp op, double d) {
  switch (op) {
    case ConditionOp::Greater: return d > 0;
    case ConditionOp::Less: return d < 0;
    case ConditionOp::GreaterEqual: return d >= 0;
    case ConditionOp::LessEqual: return d <= 0;
    case ConditionOp::NotEqual: return std::fabs(d) > kImaginaryTolerance;
    case ConditionOp::Other: return false;
  }
  return false;  // not reached: every enumerator is listed above
}

}  // namespace

std::optional<Answer> missing_inputs_answer(const Procedure& procedure, std::string_view key,
                                            const ProcedureWork& work) {
  std::string symbols, meanings;
  for (const InputSpec& spec : procedure.inputs) {
    if (!spec.required || work.args.contains(spec.symbol)) continue;
    if (!symbols.empty()) {
      symbols += ", ";
      meanings += "; ";
    }
    symbols += spec.symbol;
    meanings += spec.meaning;
  }
  if (symbols.empty()) return std::nullopt;
  return make_error_answer(Outcome::NeedsInput, std::string(key) + " needs " + symbols + " (" + meanings +
                                                    "). Example: " + procedure.structured_example + ".");
}

namespace {

// The checks in full, for a procedure that has some to make.
[[gnu::noinline]] std::optional<Answer> check_inputs_in_full(const Procedure& procedure, const ProcedureWork& work) {
  for (const InputSpec& spec : procedure.inputs) {
    if (spec.kind_sentinel != KindSentinel::Integer) continue;
    for (const auto& [name, value] : work.read.si)
      if (name == spec.symbol && !(value == std::trunc(value)))
        return reject_answer(procedure, work.read.si, spec.symbol + " must be a whole number");
  }
  if (procedure.conditions.empty()) return std::nullopt;
  const SymbolValues values = read_symbol_values(work.read);
  for (const Condition& condition : procedure.conditions)
    if (!condition_holds(condition.op, condition_difference(condition, values)))
      return reject_answer(procedure, work.read.si,
                           "the condition " + condition.text + " does not hold for these inputs");
  return std::nullopt;
}

}  // namespace

std::optional<Answer> check_inputs(const Procedure& procedure, const ProcedureWork& work) {
  // Most procedures have neither whole-number inputs nor conditions.
  bool any = !procedure.conditions.empty();
  for (const InputSpec& spec : procedure.inputs) any |= spec.kind_sentinel == KindSentinel::Integer;
  if (!any) return std::nullopt;
  return check_inputs_in_full(procedure, work);
}

}  // namespace qv
