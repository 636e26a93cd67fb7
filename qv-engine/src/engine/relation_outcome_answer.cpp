/*
 * Turns the outcome of solving a relation for its target into an Answer. A found value is checked
 * again by evaluating the relation's residual with the target filled in. When that check holds and
 * the dimensions are consistent but the relative uncertainty is above 1e-5, a precision refusal
 * tells how many digits are certain. Otherwise value_answer builds the full answer, with the value
 * shown only when it is sound. Every other outcome becomes a refusal, with a code from outcome_of
 * and a message from explain_outcome. Every refusal carries the target and the given values in
 * given order.
 */
#include "engine/relation_outcome_answer.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/error_answers.hpp"
#include "engine/outcome.hpp"
#include "num/log10_parts.hpp"
#include "num/number_print.hpp"
#include "pack/kind_unit.hpp"
#include "relation/answer_parts.hpp"
#include "relation/explain_outcome.hpp"
#include "engine/inputs_in_base_units.hpp"
#include "relation/relative_residual.hpp"
#include "text/join_texts.hpp"

namespace qv {

namespace {

// Beyond this relative uncertainty a value is not shown as solved.
constexpr double kMaxRelativeUncertainty = 1e-5;

constexpr const char* kMoreDigitsAdvice =
    " Give the inputs with more significant digits, or check that they are not almost equal by mistake.";

struct TargetWords {
  std::string desc;  // the description, or the kind's name
  std::string unit;  // the kind's canonical unit
};

// A target that is not one of the relation's symbols gives empty words. An empty description falls
// back to the kind's display name.
TargetWords target_words(const Pack& pack, const Relation& relation, const std::string& target) {
  const RelationSymbol* symbol = find_relation_symbol(relation.symbols, target);
  if (!symbol) return {};
  return {symbol->desc.empty() ? display_name(symbol->kind) : symbol->desc, std::string(kind_unit(pack.kinds, symbol->kind))};
}

// Several maps to Ambiguous, OutOfRange and Unreliable to OutOfScope, and every other outcome that
// is not Found to InvalidInput.
Outcome outcome_of(const FormOutcome& outcome) {
  if (outcome.as<FormOutcome::Several>()) return Outcome::Ambiguous;
  if (outcome.as<FormOutcome::OutOfRange>() || outcome.as<FormOutcome::Unreliable>()) return Outcome::OutOfScope;
  return Outcome::InvalidInput;
}

// The given values are listed in the order of given_names, first given first and defaults last.
Answer refusal(Outcome code, std::string message, const RelationWork& work, const std::string& target) {
  Answer a = make_error_answer(code, message);
  a.solved_for = target;
  a.si = given_values(work.given_names, work.values);
  return a;
}

// The message is the relation's name followed by explain_outcome's text, which is given the
// display texts so it can quote values as they were shown.
Answer explained(const Pack& pack, const Relation& relation, const RelationWork& work, const std::string& target,
                 Outcome code, const FormOutcome& outcome) {
  return refusal(code,
                 relation.name + ": " + explain_outcome(relation.symbols, pack.kinds, outcome, work.display_texts),
                 work, target);
}

// Cancellation leaves only `digits` certain digits, fewer than the answer
// needs.
Answer precision_verdict(const Pack& pack, const Relation& relation, const RelationWork& work,
                         const std::string& target, double value, double relative_uncertainty) {
  const TargetWords words = target_words(pack, relation, target);
  // No unit is appended when the kind's unit is empty or "1".
  const std::string unit_suffix = words.unit.empty() || words.unit == "1" ? std::string() : " " + words.unit;
  // The count of certain digits is floor(-log10_parts(u)), never below 0. If log10_parts gives
  // -3.5 for the uncertainty, the message reports 3 digits; for -1.3 it reports 1.
  const double digits = std::max(std::floor(-log10_parts(relative_uncertainty)), 0.0);
  const std::string quantity = words.desc + " (" + target + ")";
  std::string message = relation.name + ": with these inputs ";
  // With at most one certain digit no value is shown at all, only the cancellation warning.
  if (digits <= 1.0) {
    message += quantity + " cannot be computed reliably: nearly equal quantities cancel in the formula.";
  } else {
    // The approximate value is printed with exactly the number of digits reported as certain.
    const auto d = static_cast<std::uint64_t>(digits);
    message += "only about " + std::to_string(d) + " significant digits of " + quantity +
               " are certain (nearly equal quantities cancel in the formula): " + words.desc + " \u2248 " +
               format_significant(value, d) + unit_suffix + ".";
  }
  return refusal(Outcome::OutOfScope, message + kMoreDigitsAdvice, work, target);
}

// The work's assumptions come first, followed by one line listing the situations the relation
// requires, if it has any.
std::vector<std::string> answer_assumptions(const Relation& relation, const RelationWork& work) {
  std::vector<std::string> out = work.assumptions;
  if (!relation.requires_.empty())
    out.push_back("the situation is: " + join_texts(display_names(relation.requires_), ", "));
  return out;
}

// A value that fails its check, or one from a relation whose dimensions were
// never confirmed, is a defect of the model data or the engine, not of the
// question: it keeps the descriptive fields but shows no value.
Answer value_answer(const Pack& pack, const Relation& relation, const RelationWork& work, const std::string& target,
                    double value, bool sound) {
  // An unsound value gives an internal-error answer with no value, but the answer still gets the
  // unit, inputs and other descriptive fields below.
  Answer a = sound ? make_error_answer(Outcome::Solved, "") : internal_error_answer();
  if (sound) a.value = value;
  const RelationSymbol* symbol = find_relation_symbol(relation.symbols, target);
  // The unit is left empty when the target is not a symbol of the relation.
  a.unit = symbol ? kind_unit(pack.kinds, symbol->kind) : std::string_view();
  a.solved_for = target;
  a.si = given_values(work.given_names, work.values);
  a.target = target;
  a.phrase = target_words(pack, relation, target).desc;
  a.assumptions = answer_assumptions(relation, work);
  a.name = relation.name;
  a.equation = relation.equation;
  a.inputs = inputs_in_base_units(relation.symbols, pack.kinds, work.given_names, work.values, work.display_texts);
  return a;
}

Answer found_answer(const Pack& pack, const Relation& relation, const RelationWork& work, const std::string& target,
                    const FormOutcome::Found& found) {
  // The check works on a copy, so work.values stays without the target.
  SymbolValues with_target = work.values;
  with_target.insert_or_assign(target, found.value);
  const std::optional<ResidualCheck> check = relative_residual(relation, with_target);
  // When no residual check can be made, the answer is refused as having no real value, with code
  // InvalidInput.
  if (!check)
    return explained(pack, relation, work, target, Outcome::InvalidInput,
                     FormOutcome{target, FormOutcome::NoRealValue{}});
  const bool holds = residual_holds(*check);
  // A value of exactly zero counts as having zero relative uncertainty, which avoids a division by
  // zero. A value of 2 with uncertainty 1e-4 gives 5e-5, which is above 1e-5 and leads to the
  // precision verdict.
  const double relative_uncertainty = found.value == 0.0 ? 0.0 : found.uncertainty / std::fabs(found.value);
  // The precision verdict is given only for values that are otherwise sound; an unsound value goes
  // to value_answer as an internal error whatever its uncertainty.
  if (holds && relation.dimensions_consistent && relative_uncertainty > kMaxRelativeUncertainty)
    return precision_verdict(pack, relation, work, target, found.value, relative_uncertainty);
  return value_answer(pack, relation, work, target, found.value, holds && relation.dimensions_consistent);
}

}  // namespace

Answer relation_outcome_answer(const Pack& pack, const Relation& relation, const RelationWork& work,
                               const std::string& target, const FormOutcome& outcome) {
  // Only a Found outcome can yield a value; every other outcome becomes an explained refusal.
  if (const auto* found = outcome.as<FormOutcome::Found>()) return found_answer(pack, relation, work, target, *found);
  return explained(pack, relation, work, target, outcome_of(outcome), outcome);
}

}  // namespace qv
