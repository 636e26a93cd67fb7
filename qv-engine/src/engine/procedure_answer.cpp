#include "engine/procedure_answer.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <tuple>

#include "engine/answer_texts.hpp"
#include "engine/outcome.hpp"
#include "engine/quick_number.hpp"
#include "engine/reused_text.hpp"
#include "engine/spent_answer.hpp"

namespace qv {
namespace {

constexpr double kResidualTolerance = 1e-9;

const OutputSpec* find_output_spec(const Procedure& procedure, std::string_view symbol) {
  for (const OutputSpec& spec : procedure.outputs)
    if (spec.symbol == symbol) return &spec;
  return nullptr;
}

// The primary output's value when it is a finite JSON number.
std::optional<double> primary_value(const std::vector<OutputValue>& outputs, std::string_view primary) {
  for (const OutputValue& out : outputs) {
    if (out.symbol != primary) continue;
    if (!out.value.is_number()) return std::nullopt;
    // The runtime writes its outputs as the JSON writer does: mostly such
    // decimals as are read at once.
    double noted = 0.0;
    if (json_recent_number(out.value.number_text(), noted)) return noted;  // the finishing noted it
    const QuickNumber quick = read_quick_number(out.value.number_text());
    if (quick.form == QuickNumber::Form::Decimal) return quick.value;
    const std::optional<double> d = out.value.as_double();
    if (d && std::isfinite(*d)) return d;
    return std::nullopt;
  }
  return std::nullopt;
}

// Numeric inputs in the order first given, then text inputs by name. Written
// into `inputs`, whose elements keep their storage.
// `unit_of(name, k)` gives the unit of the k-th numeric input `name`.
// With `si` given, the numeric inputs are copied into it as well, in the
// same pass.
template <class UnitOf>
void answer_inputs(std::vector<AnswerInput>& inputs, const ReadInputs& read, UnitOf unit_of,
                   SiValues* si = nullptr) {
  inputs.resize(read.si.size() + read.text_inputs.size());
  if (si && si->size() != read.si.size()) si->resize(read.si.size());
  std::size_t k = 0;
  for (const auto& [name, value] : read.si) {
    AnswerInput& in = inputs[k];
    reuse_text(in.name, name);
    reuse_text(in.unit, unit_of(name, k));
    in.value = value;
    in.text.clear();
    if (si) {
      reuse_text((*si)[k].first, name);
      (*si)[k].second = value;
    }
    ++k;
  }
  if (read.text_inputs.empty()) return;
  // Sorted, so that answers to equal requests are equal whatever order the
  // texts were given in.
  std::vector<const std::pair<std::string, std::string>*> texts;
  texts.reserve(read.text_inputs.size());
  for (const auto& entry : read.text_inputs) texts.push_back(&entry);
  std::sort(texts.begin(), texts.end(), [](auto* a, auto* b) { return a->first < b->first; });
  for (const auto* entry : texts) {
    AnswerInput& in = inputs[k++];
    reuse_text(in.name, entry->first);
    in.unit.clear();
    in.value = std::numeric_limits<double>::quiet_NaN();
    reuse_text(in.text, entry->second);
  }
}

void copy_si(SiValues& si, const SiValues& from) {
  if (si.size() != from.size()) si.resize(from.size());
  for (std::size_t k = 0; k < from.size(); ++k) {
    reuse_text(si[k].first, from[k].first);
    si[k].second = from[k].second;
  }
}

// Every field of `a` but the outputs, the value and the outcome, which the
// caller has set.
void describe(Answer& a, const Procedure& procedure, const ReadInputs& read, const Pack& pack) {
  a.texts.reset();
  const OutputSpec* primary = find_output_spec(procedure, procedure.primary);
  reuse_text(a.unit, kind_unit_view(pack, primary ? std::string_view(primary->kind) : std::string_view()));
  reuse_text(a.solved_for, procedure.primary);
  reuse_text(a.target, procedure.primary);
  copy_si(a.si, read.si);
  reuse_text(a.phrase, primary ? std::string_view(primary->meaning) : std::string_view());
  reuse_text(a.name, procedure.name);
  reuse_text(a.equation, procedure.method);
  reuse_texts(a.assumptions, procedure.assumptions);
  answer_inputs(a.inputs, read, [&](std::string_view name, std::size_t) {
    const InputSpec* spec = find_input_spec(procedure, name);
    return spec ? kind_unit_view(pack, spec->kind) : std::string_view();
  });
}

// describe() from the procedure's resolved texts. An answer that holds them
// already (the last one built here was of the same procedure) keeps them.
void describe_from(Answer& a, const std::shared_ptr<const AnswerTexts>& texts, const ReadInputs& read) {
  const AnswerTexts& t = *texts;
  if (a.texts != texts) {
    a.texts.reset();
    reuse_text(a.unit, t.primary_unit);
    reuse_text(a.solved_for, t.primary);
    reuse_text(a.target, t.primary);
    reuse_text(a.phrase, t.primary_meaning);
    reuse_text(a.name, t.name);
    reuse_text(a.equation, t.method);
    reuse_texts(a.assumptions, t.assumptions);
    a.texts = texts;
  }
  answer_inputs(
      a.inputs, read, [&t](std::string_view name, std::size_t k) { return t.input_unit(name, k); }, &a.si);
}

constexpr std::string_view kFailedChecks = "I computed a value but it did not pass the checks, so I am not showing it.";

}  // namespace

const InputSpec* find_input_spec(const Procedure& procedure, std::string_view symbol) {
  for (const InputSpec& spec : procedure.inputs)
    if (spec.symbol == symbol) return &spec;
  return nullptr;
}

std::string kind_unit(const Pack& pack, std::string_view kind_name) {
  return std::string(kind_unit_view(pack, kind_name));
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
  const bool passed = residual <= kResidualTolerance;  // NaN fails
  Answer a;
  a.outcome = passed ? Outcome::Solved : Outcome::InternalError;
  if (passed) {
    a.value = primary_value(outputs, procedure.primary);
    a.values = std::move(outputs);
  } else {
    a.message = kFailedChecks;
  }
  describe(a, procedure, read, pack);
  return a;
}

void finish_answer_in(Answer& a, const Procedure& procedure, std::vector<OutputPair>&& pairs, double residual,
                      const ReadInputs& read, const Pack& pack) {
  const std::shared_ptr<const AnswerTexts>& texts = answer_texts_of(procedure, pack);
  const bool passed = residual <= kResidualTolerance;  // NaN fails
  a.outcome = passed ? Outcome::Solved : Outcome::InternalError;
  if (passed) {
    a.message.clear();
    a.values.resize(pairs.size());
    for (std::size_t k = 0; k < pairs.size(); ++k) {
      OutputValue& out = a.values[k];
      reuse_text(out.symbol, pairs[k].symbol);
      out.value = std::move(pairs[k].value);
      reuse_text(out.unit, texts->output_unit(pairs[k].symbol, k));
    }
    a.value = primary_value(a.values, procedure.primary);
  } else {
    reuse_text(a.message, kFailedChecks);
    a.value.reset();
    a.values.clear();
  }
  describe_from(a, texts, read);
}

Answer finish_answer_of_pairs(const Procedure& procedure, std::vector<OutputPair>&& pairs, double residual,
                              const ReadInputs& read, const Pack& pack) {
  Answer a = take_spent_answer();
  finish_answer_in(a, procedure, std::move(pairs), residual, read, pack);
  return a;
}

SymbolValues read_symbol_values(const ReadInputs& read) {
  SymbolValues values;
  for (const auto& [name, value] : read.si) values.insert_or_assign(name, value);
  return values;
}

void set_read_value(SiValues& values, std::string_view name, double value) {
  for (auto& entry : values)
    if (entry.first == name) {
      entry.second = value;
      return;
    }
  values.emplace_back(std::piecewise_construct, std::forward_as_tuple(name), std::forward_as_tuple(value));
}

void set_read_text(std::vector<std::pair<std::string, std::string>>& texts, std::string_view name,
                   std::string_view text) {
  for (auto& entry : texts)
    if (entry.first == name) {
      entry.second.assign(text);
      return;
    }
  texts.emplace_back(std::string(name), std::string(text));
}

}  // namespace qv
