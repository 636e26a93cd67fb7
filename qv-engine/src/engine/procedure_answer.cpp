/*
 * Builds a procedure's Answer once its outputs and residual are known. finish_answer and
 * finish_answer_in apply one rule: a residual of at most 1e-9 gives Solved with the outputs and
 * the primary value, anything else gives InternalError with a fixed message. describe then fills
 * the descriptive fields and echoes the inputs. finish_answer_in rewrites an existing Answer field
 * by field through reuse_text, and finish_answer_of_pairs runs it on a spent answer. The set_read
 * helpers and read_symbol_values keep and convert the ReadInputs the solver collects.
 */
#include "engine/procedure_answer.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

#include "engine/outcome.hpp"
#include "engine/reused_text.hpp"
#include "engine/spent_answer.hpp"
#include "pack/kind_unit.hpp"

namespace qv {
namespace {

// Compared with <=, so a residual of exactly 1e-9 passes while 2e-9 fails.
constexpr double kResidualTolerance = 1e-9;

const OutputSpec* find_output_spec(const Procedure& procedure, std::string_view symbol) {
  for (const OutputSpec& spec : procedure.outputs)
    if (spec.symbol == symbol) return &spec;
  return nullptr;
}

// The primary output's value when it is a finite JSON number.
std::optional<double> primary_value(const std::vector<OutputValue>& outputs, std::string_view primary) {
  // Only the first output of the primary symbol decides; if its value is not a finite number,
  // later outputs of that symbol are not tried.
  for (const OutputValue& out : outputs) {
    if (out.symbol != primary) continue;
    const std::optional<double> d = out.value.as_double();
    if (d && std::isfinite(*d)) return d;
    return std::nullopt;
  }
  return std::nullopt;
}

// Numeric inputs in the order first given, then text inputs by name, written
// into `inputs`; the numeric inputs are copied into `si` as well, in the
// same pass. Elements keep their storage. `unit_of(name)` gives the unit of
// the numeric input `name`.
template <class UnitOf>
void answer_inputs(std::vector<AnswerInput>& inputs, const ReadInputs& read, SiValues& si, UnitOf unit_of) {
  // One slot per numeric input, then one per text input; resize keeps existing elements, so
  // reuse_text can overwrite their strings in place.
  inputs.resize(read.si.size() + read.text_inputs.size());
  if (si.size() != read.si.size()) si.resize(read.si.size());
  std::size_t k = 0;
  for (const auto& [name, value] : read.si) {
    AnswerInput& in = inputs[k];
    reuse_text(in.name, name);
    reuse_text(in.unit, unit_of(name));
    in.value = value;
    // A numeric entry carries no text, and a slot reused from an earlier answer may still hold
    // one.
    in.text.clear();
    reuse_text(si[k].first, name);
    si[k].second = value;
    ++k;
  }
  if (read.text_inputs.empty()) return;
  // Sorted, so that answers to equal requests are equal whatever order the
  // texts were given in.
  std::vector<const std::pair<std::string, std::string>*> texts;
  texts.reserve(read.text_inputs.size());
  for (const auto& entry : read.text_inputs) texts.push_back(&entry);
  // Pointers are sorted rather than pairs, so no strings are copied; texts given as "b" then "a"
  // come out "a", "b".
  std::sort(texts.begin(), texts.end(), [](auto* a, auto* b) { return a->first < b->first; });
  for (const auto* entry : texts) {
    AnswerInput& in = inputs[k++];
    reuse_text(in.name, entry->first);
    in.unit.clear();
    // A text input has no numeric value, and NaN marks that.
    in.value = std::numeric_limits<double>::quiet_NaN();
    reuse_text(in.text, entry->second);
  }
}

// Every field of `a` but the outputs, the value and the outcome, which the
// caller has set.
void describe(Answer& a, const Procedure& procedure, const ReadInputs& read, const Pack& pack) {
  const OutputSpec* primary = find_output_spec(procedure, procedure.primary);
  // Without a declared spec for the primary symbol, the unit and phrase stay empty.
  reuse_text(a.unit, primary ? declared_unit(pack.kinds, *primary) : std::string_view());
  reuse_text(a.solved_for, procedure.primary);
  reuse_text(a.target, procedure.primary);
  reuse_text(a.phrase, primary ? std::string_view(primary->meaning) : std::string_view());
  reuse_text(a.name, procedure.name);
  reuse_text(a.equation, procedure.method);
  reuse_texts(a.assumptions, procedure.assumptions);
  // An input with no declared spec of its name gets an empty unit.
  answer_inputs(a.inputs, read, a.si, [&](std::string_view name) {
    const InputSpec* spec = find_input_spec(procedure, name);
    return spec ? declared_unit(pack.kinds, *spec) : std::string_view();
  });
}

constexpr std::string_view kFailedChecks = "I computed a value but it did not pass the checks, so I am not showing it.";

}  // namespace

// If several specs share a symbol, the first one is returned.
const InputSpec* find_input_spec(const Procedure& procedure, std::string_view symbol) {
  for (const InputSpec& spec : procedure.inputs)
    if (spec.symbol == symbol) return &spec;
  return nullptr;
}

std::vector<OutputValue> collect_outputs(const Procedure& procedure, const Pack& pack,
                                         const std::vector<OutputPair>& pairs) {
  std::vector<OutputValue> outputs;
  outputs.reserve(pairs.size());
  for (const OutputPair& pair : pairs) {
    const OutputSpec* spec = find_output_spec(procedure, pair.symbol);
    // An output whose symbol has no declared spec gets an empty unit.
    outputs.push_back({pair.symbol, pair.value, spec ? std::string(declared_unit(pack.kinds, *spec)) : std::string()});
  }
  return outputs;
}

Answer finish_answer(const Procedure& procedure, std::vector<OutputValue> outputs, double residual,
                     const ReadInputs& read, const Pack& pack) {
  const bool passed = residual <= kResidualTolerance;  // NaN fails
  Answer a;
  a.outcome = passed ? Outcome::Solved : Outcome::InternalError;
  if (passed) {
    a.value = primary_value(outputs, procedure.primary);
    a.values = std::move(outputs);
  } else {
    // A failed check shows neither value nor values, so the computed outputs are dropped.
    a.message = kFailedChecks;
  }
  // describe runs in both cases, so even an InternalError answer names the procedure and echoes
  // its inputs.
  describe(a, procedure, read, pack);
  return a;
}

void finish_answer_in(Answer& a, const Procedure& procedure, std::vector<OutputPair>&& pairs, double residual,
                      const ReadInputs& read, const Pack& pack) {
  const bool passed = residual <= kResidualTolerance;  // NaN fails
  a.outcome = passed ? Outcome::Solved : Outcome::InternalError;
  if (passed) {
    a.message.clear();
    // Elements already present keep their symbol and unit strings for reuse_text to overwrite.
    a.values.resize(pairs.size());
    for (std::size_t k = 0; k < pairs.size(); ++k) {
      OutputValue& out = a.values[k];
      reuse_text(out.symbol, pairs[k].symbol);
      // Each pair's value is moved out, which is why pairs is taken as an rvalue.
      out.value = std::move(pairs[k].value);
      const OutputSpec* spec = find_output_spec(procedure, out.symbol);
      reuse_text(out.unit, spec ? declared_unit(pack.kinds, *spec) : std::string_view());
    }
    // The primary is read from a.values after they are filled.
    a.value = primary_value(a.values, procedure.primary);
  } else {
    reuse_text(a.message, kFailedChecks);
    // Both are cleared because a reused answer may still hold the last call's results.
    a.value.reset();
    a.values.clear();
  }
  describe(a, procedure, read, pack);
}

Answer finish_answer_of_pairs(const Procedure& procedure, std::vector<OutputPair>&& pairs, double residual,
                              const ReadInputs& read, const Pack& pack) {
  Answer a = take_spent_answer();
  // finish_answer_in sets every field, so anything the spent answer still holds is overwritten.
  finish_answer_in(a, procedure, std::move(pairs), residual, read, pack);
  return a;
}

SymbolValues read_symbol_values(const ReadInputs& read) {
  SymbolValues values;
  // If two entries share a name, insert_or_assign lets the later one win.
  for (const auto& [name, value] : read.si) values.insert_or_assign(name, value);
  return values;
}

void set_read_value(SiValues& values, std::string_view name, double value) {
  for (auto& entry : values)
    if (entry.first == name) {
      // A name already present keeps its place and takes the new value: first place, last value.
      entry.second = value;
      return;
    }
  // piecewise_construct builds the string from the view and the double in place.
  values.emplace_back(std::piecewise_construct, std::forward_as_tuple(name), std::forward_as_tuple(value));
}

void set_read_text(std::vector<std::pair<std::string, std::string>>& texts, std::string_view name,
                   std::string_view text) {
  for (auto& entry : texts)
    if (entry.first == name) {
      // Same rule for texts: the existing entry keeps its place and its string is reassigned.
      entry.second.assign(text);
      return;
    }
  texts.emplace_back(std::string(name), std::string(text));
}

}  // namespace qv
