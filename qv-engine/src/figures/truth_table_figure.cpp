// The truth table of a capability over the names of an assignment list typed
// into a text input: every assignment of 0 and 1 to those names solved once,
// the entered one taken from the base answer. Without an assignment list the
// table is drawn over the variables of boolean formulas instead.
#include <algorithm>

#include "figures/figure_kinds.hpp"
#include "figures/figure_labels.hpp"
#include "figures/figure_values.hpp"
#include "figures/formula_truth_table.hpp"
#include "figures/sample_inputs.hpp"
#include "figures/svg_numbers.hpp"
#include "figures/truth_table_bodies.hpp"
#include "text/ascii_case.hpp"
#include "text/join_texts.hpp"

namespace qv::figures {

namespace {

bool ascii_upper(char c) { return c >= 'A' && c <= 'Z'; }

std::string upper_ascii(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

// The word for a bit in the form of the entered token: "0"/"1" stay
// digits, "t"/"f" stay letters, the words stay words.
std::string_view bit_word(std::string_view lower_token, int bit) {
  if (lower_token == "0" || lower_token == "1") return bit ? "1" : "0";
  if (lower_token == "t" || lower_token == "f") return bit ? "t" : "f";
  return bit ? "true" : "false";
}

// The value token rewritten for a bit, keeping the token's case: all
// capitals stay capitals, a capital first letter stays capital.
std::string rewritten_token(std::string_view token, int bit) {
  const std::string word(bit_word(to_ascii_lower(token), bit));
  const bool all_upper = !token.empty() && std::all_of(token.begin(), token.end(), ascii_upper);
  if (all_upper) return upper_ascii(word);
  if (!token.empty() && ascii_upper(token.front())) return capitalize_first(word);
  return word;
}

// The entered text with each value set to the row's bit of its name; the
// names, separators and spacing copied unchanged.
std::string row_text(const std::string& text, const std::vector<Assignment>& items, const std::vector<int>& bits) {
  std::string out;
  std::size_t copied = 0;
  for (std::size_t j = 0; j < items.size(); ++j) {
    const Assignment& a = items[j];
    out.append(text, copied, a.start - copied);
    out += rewritten_token(std::string_view(text).substr(a.start, a.end - a.start), bits[j]);
    copied = a.end;
  }
  out.append(text, copied);
  return out;
}

// The output the table shows: the main output when it has a truth value,
// else the first output that has one.
std::optional<std::string> preferred_output(const FigureContext& context) {
  if (output_truth_value(context.outputs, context.main_output)) return context.main_output;
  for (const FigureOutput& o : context.outputs)
    if (truth_value(o.value)) return o.name;
  return std::nullopt;
}

struct AssignmentTable {
  const FigureContext& context;
  const TextInput& varied;
  const std::vector<Assignment>& items;
  const std::string& output;

  std::optional<FigureContent> draw(FigureSampler& sampler) const {
    std::vector<std::string> variables;
    for (const Assignment& a : items) variables.push_back(a.name);
    const std::size_t n = variables.size();
    const std::size_t rows = std::size_t{1} << n;
    if (sampler.remaining_samples() + 1 < rows) return std::nullopt;
    const std::size_t entered = entered_row();
    const std::optional<double> base = output_truth_value(context.outputs, output);
    TruthColumn series{output, std::vector<std::optional<double>>(rows)};
    for (std::size_t r = 0; r < rows; ++r) {
      if (r == entered) {
        series.values[r] = base;
        continue;
      }
      const std::string text = row_text(varied.text, items, row_bits(r, n));
      series.values[r] = solve_truth_value(sampler, inputs_with_text(context.inputs, varied.name, text), output);
    }
    if (columns_too_sparse({series})) return std::nullopt;
    FigureContent content;
    content.body = n <= 4 ? truth_table_body(variables, {series}, entered, context.answer_summary)
                          : karnaugh_body(variables, series.values, entered, context.answer_summary);
    content.title =
        "Truth table: " + output + " for every value of " + shorten_label(join_texts(variables, ", "), 40);
    content.description = caption(variables, rows, true_count(series.values), base);
    return content;
  }

  std::size_t entered_row() const {
    std::size_t e = 0;
    for (const Assignment& a : items) {
      const std::string token = to_ascii_lower(std::string_view(varied.text).substr(a.start, a.end - a.start));
      e = 2 * e + (token == "true" || token == "1" || token == "t" ? 1 : 0);
    }
    return e;
  }

  std::string caption(const std::vector<std::string>& variables, std::size_t rows, std::size_t trues,
                      const std::optional<double>& base) const {
    const bool map = variables.size() >= 5;
    const std::string label = capitalize_first(strip_paren_suffix(display_name(context.outputs, output)));
    const std::string count = std::to_string(rows);
    return label + " for each of the " + count + " assignments of 0 and 1 to " + join_texts(variables, ", ") +
           (map ? " (cells ordered as a Karnaugh map)" : "") + ", each computed with that assignment as " +
           varied.name + " and your other inputs as entered; " + std::to_string(trues) + " of " + count +
           " give a nonzero value. " + (map ? "Ringed cell" : "Ringed row") + ": your " + varied.name + " (" +
           shorten_label(varied.text, 40) + ") gives " + output + " = " + (base ? fs4(*base) : "") + ".";
  }
};

}  // namespace

std::optional<FigureContent> truth_table_figure(FigureSampler& sampler, const FigureContext& context) {
  std::vector<TextInput> texts;
  std::size_t cursor = 0;
  while (std::optional<TextInput> t = next_text_input(context, cursor)) texts.push_back(std::move(*t));
  const std::optional<std::string> output = preferred_output(context);
  if (!output) return std::nullopt;
  for (const TextInput& t : texts)
    if (const std::optional<std::vector<Assignment>> items = parse_assignments(t.text))
      return AssignmentTable{context, t, *items, *output}.draw(sampler);
  return formula_truth_table(sampler, context, texts);
}

}  // namespace qv::figures
