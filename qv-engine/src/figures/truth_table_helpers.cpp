/*
 * Shared steps for the truth-table figures: decoding a row number into bits, rewriting a formula
 * or the inputs for one row, solving that row through the sampler and reading its truth value,
 * walking the request's text inputs and formulas with a caller-held cursor, and checking computed
 * columns.
 */
#include "figures/truth_table_helpers.hpp"

#include <cmath>

#include "figures/figure_values.hpp"
#include "figures/sample_inputs.hpp"

namespace qv::figures {

std::vector<int> row_bits(std::uint64_t row, std::size_t n) {
  std::vector<int> bits(n, 0);
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t shift = n - 1 - i;
    // Bit i is read at shift n - 1 - i, so row 5 with n = 3 gives 1, 0, 1; a shift of 64 or more
    // is not performed and yields 0.
    bits[i] = shift < 64 ? static_cast<int>((row >> shift) & 1u) : 0;
  }
  return bits;
}

std::string bits_text(std::uint64_t value, std::size_t width) {
  std::string out;
  for (int bit : row_bits(value, width)) out += bit ? '1' : '0';
  return out;
}

std::vector<std::string> assignment_texts(const std::vector<std::string>& names, const std::vector<int>& bits,
                                          std::size_t first) {
  std::vector<std::string> out;
  // Stops at the shorter of names and bits.
  for (std::size_t i = first; i < names.size() && i < bits.size(); ++i)
    out.push_back(names[i] + " = " + (bits[i] ? "1" : "0"));
  return out;
}

int variable_bit(const std::vector<std::string>& names, const std::vector<int>& bits, const std::string& name) {
  for (std::size_t i = 0; i < names.size() && i < bits.size(); ++i)
    if (names[i] == name) return bits[i];
  return 0;
}

std::string substitute_variables(std::string_view formula, const std::vector<VariableOccurrence>& occurrences,
                                 const std::vector<std::string>& names, const std::vector<int>& bits,
                                 const TruthTexts& texts) {
  std::string out;
  std::size_t copied = 0;
  for (const VariableOccurrence& o : occurrences) {
    // Occurrences come from the formula reader, in text order and apart;
    // anything else is copied rather than trusted.
    if (o.start < copied || o.end < o.start || o.end > formula.size()) continue;
    out.append(formula.substr(copied, o.start - copied));
    // With formula a&b, a = 1, b = 0 and texts T and F, the result is T&F; an occurrence skipped
    // above stays as written, copied with the next stretch.
    out += variable_bit(names, bits, o.name) ? texts.true_text : texts.false_text;
    copied = o.end;
  }
  out.append(formula.substr(copied));
  return out;
}

std::vector<NamedInput> set_inputs_text(const std::vector<NamedInput>& inputs, const std::vector<std::string>& names,
                                        const std::string& text) {
  std::vector<NamedInput> out = inputs;
  // Each name rewrites the result of the previous one, so every named input ends up holding the
  // text; with no names the inputs come back unchanged.
  for (const std::string& name : names) out = inputs_with_text(out, name, text);
  return out;
}

std::optional<double> truth_value(const JsonValue& value) {
  // A boolean is checked before the numeric reading.
  if (value.is_bool()) return value.as_bool() ? 1.0 : 0.0;
  return finite_number(value);
}

std::optional<double> output_truth_value(const std::vector<FigureOutput>& outputs, const std::string& name) {
  // Only the first output of that name is read, even when it has no truth value.
  for (const FigureOutput& o : outputs)
    if (o.name == name) return truth_value(o.value);
  return std::nullopt;
}

std::optional<double> solve_truth_value(FigureSampler& sampler, const std::vector<NamedInput>& inputs,
                                        const std::string& output) {
  const SampleResult r = sampler.sample_solve(inputs);
  if (!r.answer) return std::nullopt;
  return output_truth_value(figure_outputs(sampler.pack(), sampler.key(), *r.answer), output);
}

std::optional<double> solve_assignment(const TruthAssignment& assignment, const std::string& text,
                                       FigureSampler& sampler) {
  return solve_truth_value(sampler, set_inputs_text(assignment.inputs, assignment.variable_inputs, text),
                           assignment.output);
}

std::optional<TextInput> next_text_input(const FigureContext& context, std::size_t& cursor) {
  while (cursor < context.inputs.size()) {
    // The cursor moves past every input it looks at, including skipped ones, so repeated calls
    // visit each input once.
    const NamedInput& in = context.inputs[cursor++];
    const FigureInputSpec* spec = context.spec_of(in.name);
    if (!spec || spec->type != InputType::Text) continue;
    if (std::optional<std::string> text = input_text(in.value)) return TextInput{in.name, std::move(*text)};
  }
  return std::nullopt;
}

std::optional<FormulaInput> next_formula_input(const std::vector<TextInput>& pairs, std::size_t& cursor,
                                               std::size_t& allowed) {
  while (allowed > 0 && cursor < pairs.size()) {
    const TextInput& pair = pairs[cursor++];
    if (std::optional<BoolFormula> formula = parse_bool_formula(pair.text)) {
      // allowed drops only when a formula is yielded; texts that do not parse are consumed at no
      // cost, and once allowed is 0 the cursor stays put.
      --allowed;
      return FormulaInput{pair.name, pair.text, std::move(*formula)};
    }
  }
  return std::nullopt;
}

bool columns_too_sparse(const std::vector<TruthColumn>& columns) {
  for (const TruthColumn& c : columns) {
    std::size_t present = 0;
    for (const std::optional<double>& v : c.values) present += v ? 1 : 0;
    // One column with two present values is enough; an empty column list counts as too sparse.
    if (present >= 2) return false;
  }
  return true;
}

std::vector<std::string> other_column_names(const std::vector<TruthColumn>& columns, const std::string& name) {
  std::vector<std::string> out;
  for (const TruthColumn& c : columns)
    if (c.name != name) out.push_back(c.name);
  return out;
}

std::size_t true_count(const std::vector<std::optional<double>>& values) {
  std::size_t n = 0;
  // Absent values and zeros are not counted; any other value, negative ones included, is counted.
  for (const std::optional<double>& v : values) n += v && *v != 0 ? 1 : 0;
  return n;
}

}  // namespace qv::figures
