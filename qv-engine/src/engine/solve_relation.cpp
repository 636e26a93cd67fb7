/*
 * Builds the answer to a relation request. Each input is read into a per-call RelationWork, and an
 * asked-for target is resolved to a symbol. Defaults are then applied, and the symbols still
 * without a value decide the target and what is missing. The closed forms are solved only when the
 * chosen target is the one unknown left, and relation_outcome_answer builds the answer. Every
 * refusal returns early as an error Answer.
 */
#include "engine/solve_relation.hpp"

#include <algorithm>

#include "engine/error_answers.hpp"
#include "engine/relation_inputs.hpp"
#include "engine/relation_outcome_answer.hpp"
#include "engine/outcome.hpp"
#include "py/repr.hpp"
#include "relation/answer_parts.hpp"
#include "relation/resolve_input_name.hpp"
#include "relation/solve_closed_forms.hpp"
#include "text/join_texts.hpp"

namespace qv {

namespace {

// The asked-for target as a symbol name, or the refusal.
struct TargetChoice {
  std::optional<std::string> symbol;
  std::optional<Answer> refusal;
};

// The asked text is matched to a symbol by resolve_input_name. A target that is also given as an
// input is refused, since nothing would be left to compute.
TargetChoice resolve_target(const Pack& pack, const Relation& relation, const std::string& asked,
                            const std::string& quantity_list, const RelationWork& work) {
  const std::optional<std::string> symbol = resolve_input_name(relation.symbols, pack, asked);
  if (!symbol)
    return {std::nullopt,
            make_error_answer(Outcome::InvalidInput, "target '" + asked + "' is not a quantity of " + relation.key +
                                                         ". It has: " + quantity_list + ".")};
  if (work.values.contains(*symbol))
    return {std::nullopt,
            make_error_answer(Outcome::InvalidInput, *symbol + " is given as an input and asked for as the target.")};
  return {symbol, std::nullopt};
}

// Kept in the relation's declared symbol order. It is called after apply_relation_defaults, so
// defaulted symbols are not counted.
std::vector<std::string> unknowns(const Relation& relation, const RelationWork& work) {
  std::vector<std::string> out;
  for (const RelationSymbol& s : relation.symbols)
    if (!work.values.contains(s.name)) out.push_back(s.name);
  return out;
}

// Without an asked-for target: the one unknown, else the left-hand side when
// it is unknown, else none.
std::optional<std::string> implied_target(const Relation& relation, const std::vector<std::string>& unknown) {
  // Unknowns {v} give v. Unknowns {F, a} with lhs F give F, leaving a to be asked for. Unknowns
  // {m, a} with lhs F give none.
  if (unknown.size() == 1) return unknown.front();
  if (std::find(unknown.begin(), unknown.end(), relation.lhs) != unknown.end()) return relation.lhs;
  return std::nullopt;
}

Answer needs_input(const Pack& pack, const Relation& relation, const std::vector<std::string>& others,
                   const std::optional<std::string>& target) {
  const std::vector<std::string> needs = needs_descriptions(relation.symbols, pack.kinds, others);
  // An empty needs list means nothing specific is missing, so the message asks for a target. The
  // example is built around the target, or the left-hand side without one.
  const std::string what = needs.empty() ? "to know which quantity to compute (pass target=)" : join_texts(needs, ", ");
  const std::string example =
      join_texts(example_assignments(relation.symbols, pack.kinds, target ? *target : relation.lhs), ", ");
  return make_error_answer(Outcome::NeedsInput, relation.key + " needs " + what + ". Example: solve(" +
                                                    py_repr_str(relation.key) + ", " + example + ").");
}

}  // namespace

Answer solve_relation(const Pack& pack, const Relation& relation, const std::vector<NamedInput>& inputs,
                      const std::optional<std::string>& target) {
  const std::string quantity_list = relation_quantity_list(pack, relation);
  RelationWork work;
  work.assumptions = relation.assumptions;
  for (const NamedInput& input : inputs)
    if (std::optional<Answer> refused = read_relation_input(pack, relation, input, quantity_list, work))
      return std::move(*refused);

  std::optional<std::string> chosen;
  if (target) {
    TargetChoice choice = resolve_target(pack, relation, *target, quantity_list, work);
    if (choice.refusal) return std::move(*choice.refusal);
    chosen = std::move(choice.symbol);
  }
  // Defaults come after target resolution so that they are told which symbol is to be computed.
  // Without an asked-for target, chosen is still empty here.
  apply_relation_defaults(pack, relation, chosen, work);

  const std::vector<std::string> unknown = unknowns(relation, work);
  if (!target) chosen = implied_target(relation, unknown);
  if (unknown.empty())
    return make_error_answer(Outcome::InvalidInput, "every quantity of " + relation.key +
                                                        " is given; leave out the one to compute (or pass target=).");
  // With unknowns {F, a} and chosen F, others is {a}, so the answer is needs_input. With no chosen
  // target, every unknown is reported.
  const std::vector<std::string> others = chosen ? names_except(unknown, *chosen) : unknown;
  if (!chosen || !others.empty()) return needs_input(pack, relation, others, chosen);

  const FormOutcome outcome = solve_closed_forms(relation, *chosen, work.values);
  return relation_outcome_answer(pack, relation, work, *chosen, outcome);
}

}  // namespace qv
