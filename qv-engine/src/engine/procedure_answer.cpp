#include "engine/procedure_answer.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/outcome.hpp"

namespace qv {
namespace {

constexpr double kResidualTolerance = 1e-9;

const OutputSpec* find_output_spec(const Procedure& procedure, std::string_view symbol) {
  for (const OutputSpec& spec : procedure.outputs)
    if (spec.symbol == symbol) return &spec;
  return nullptr;
}

const InputSpec* find_input_spec(const Procedure& procedure, std::string_view symbol) {
  for (const InputSpec& spec : procedure.inputs)
    if (spec.symbol == symbol) return &spec;
  return nullptr;
}

// The primary output's value when it is a finite JSON number.
std::optional<double> primary_value(const std::vector<OutputValue>& outputs, std::string_view primary) {
  for (const OutputValue& out : outputs) {
    if (out.symbol != primary) continue;
    const std::optional<double> d = out.value.as_double();
    if (d && std::isfinite(*d)) return d;
    return std::nullopt;
  }
  return std::nullopt;
}

std::vector<AnswerInput> answer_inputs(const Procedure& procedure, const ReadInputs& read, const Pack& pack) {
  std::vector<AnswerInput> inputs;
  inputs.reserve(read.numeric_names.size() + read.text_inputs.size());
  for (const std::string& name : read.numeric_names) {
    const InputSpec* spec = find_input_spec(procedure, name);
    const auto it = read.base_values.find(name);
    inputs.push_back({name, spec ? kind_unit(pack, spec->kind) : std::string(),
                      it != read.base_values.end() ? it->second : std::numeric_limits<double>::quiet_NaN(), ""});
  }
  // The map has no order; sorting keeps answers to equal requests equal.
  std::vector<const std::pair<const std::string, std::string>*> texts;
  texts.reserve(read.text_inputs.size());
  for (const auto& entry : read.text_inputs) texts.push_back(&entry);
  std::sort(texts.begin(), texts.end(), [](auto* a, auto* b) { return a->first < b->first; });
  for (const auto* entry : texts)
    inputs.push_back({entry->first, "", std::numeric_limits<double>::quiet_NaN(), entry->second});
  return inputs;
}

}  // namespace

std::string kind_unit(const Pack& pack, std::string_view kind_name) {
  if (kind_name == "number") return {};
  const auto it = pack.kinds.find(std::string(kind_name));
  return it != pack.kinds.end() ? it->second.unit : std::string();
}

std::vector<OutputValue> collect_outputs(const Procedure& procedure, const Pack& pack,
                                         const std::vector<OutputPair>& pairs) {
  std::vector<OutputValue> outputs;
  outputs.reserve(pairs.size());
  for (const OutputPair& pair : pairs) {
    const OutputSpec* spec = find_output_spec(procedure, pair.symbol);
    outputs.push_back({pair.symbol, pair.value, spec ? kind_unit(pack, spec->kind) : std::string()});
  }
  return outputs;
}

Answer finish_answer(const Procedure& procedure, std::vector<OutputValue> outputs, double residual,
                     const ReadInputs& read, const Pack& pack) {
  const OutputSpec* primary = find_output_spec(procedure, procedure.primary);
  const bool passed = residual <= kResidualTolerance;  // NaN fails

  Answer a;
  if (passed) {
    a.outcome = Outcome::Solved;
    a.value = primary_value(outputs, procedure.primary);
    a.values = std::move(outputs);
  } else {
    a.outcome = Outcome::InternalError;
    a.message = "I computed a value but it did not pass the checks, so I am not showing it.";
  }
  a.unit = kind_unit(pack, primary ? std::string_view(primary->kind) : std::string_view());
  a.solved_for = procedure.primary;
  a.target = procedure.primary;
  a.si = read.si;
  a.phrase = primary ? primary->meaning : std::string();
  a.name = procedure.name;
  a.equation = procedure.method;
  a.assumptions = procedure.assumptions;
  a.inputs = answer_inputs(procedure, read, pack);
  return a;
}

}  // namespace qv
