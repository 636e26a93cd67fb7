/*
 * Builds two kinds of figure. choice_figure goes through the inputs and stops at the first Boolean
 * or Choice input with 2 to 12 choices that the sampler can afford. It solves again for each
 * choice, reads the first tracked output from each answer, and draws bars when at least two values
 * differ. matrix_heat_map shows the first usable matrix output as a heat map with 1-based row and
 * column labels.
 */
#include "figures/choice_figures.hpp"

#include <algorithm>
#include <cmath>

#include "figures/bar_chart.hpp"
#include "figures/figure_labels.hpp"
#include "figures/figure_values.hpp"
#include "figures/heat_map.hpp"
#include "figures/sample_inputs.hpp"
#include "text/unicode.hpp"

namespace qv::figures {

namespace {

std::string lower_trimmed(const std::string& text) { return to_lower_full(trim_white_space(text)); }

// The main value at every choice; nothing when a solve was cut short by the
// budget, since a missing bar would read as "no answer".
std::optional<std::vector<std::optional<double>>> values_by_choice(FigureSampler& sampler,
                                                                   const FigureContext& context,
                                                                   const NamedInput& input,
                                                                   const std::vector<std::string>& choices,
                                                                   const OutputRef& m, std::optional<double> base,
                                                                   std::optional<std::size_t>& highlighted) {
  // The entered text is trimmed and lowercased; each choice is only lowercased. A matching choice
  // reuses the value already computed and is highlighted without being solved again.
  const std::string entered = lower_trimmed(input_text(input.value).value_or(""));
  std::vector<std::optional<double>> values;
  for (std::size_t i = 0; i < choices.size(); ++i) {
    if (to_lower_full(choices[i]) == entered) {
      values.push_back(base);
      highlighted = i;
      continue;
    }
    SampleResult r = sampler.sample_solve(inputs_with_text(context.inputs, input.name, choices[i]));
    // A solve that ends without an answer leaves a missing bar, but running out of budget or work
    // drops the whole figure.
    if (r.stop == SampleStop::Budget || r.stop == SampleStop::WorkLimit) return std::nullopt;
    values.push_back(r.answer ? value_ref_number(figure_outputs(sampler.pack(), sampler.key(), *r.answer), m)
                              : std::nullopt);
  }
  return values;
}

}  // namespace

std::optional<FigureContent> choice_figure(FigureSampler& sampler, const FigureContext& context) {
  if (context.tracked_refs.empty()) return std::nullopt;
  // The first tracked reference is the value the bars show.
  const OutputRef& m = context.tracked_refs.front();
  const std::optional<double> base = value_ref_number(context.outputs, m);
  for (const NamedInput& input : context.inputs) {
    const FigureInputSpec* spec = context.spec_of(input.name);
    if (!spec || (spec->type != InputType::Boolean && spec->type != InputType::Choice)) continue;
    const std::vector<std::string>& choices = spec->choices;
    const std::size_t n = choices.size();
    // Requires one remaining sample for each choice other than the entered one.
    if (n < 2 || n > 12 || sampler.remaining_samples() < n - 1) continue;
    std::optional<std::size_t> highlighted;
    const auto values = values_by_choice(sampler, context, input, choices, m, base, highlighted);
    // A figure that cannot be completed for this input moves the search on to the next one.
    if (!values) continue;
    double lo = INFINITY, hi = -INFINITY;
    std::size_t present = 0;
    for (const auto& v : *values)
      if (v) {
        ++present;
        lo = std::min(lo, *v);
        hi = std::max(hi, *v);
      }
    // Needs two values and a spread above 1e-12 of the larger magnitude, so 5, 5, 5 is skipped.
    // The negated form also rejects a NaN spread.
    if (present < 2 || !(hi - lo > 1e-12 * std::max(std::fabs(lo), std::fabs(hi)))) continue;

    const std::string label = value_ref_label(context.outputs, m);
    const std::string meaning = shorten_label(spec->meaning, 50);
    FigureContent content;
    content.body = single_series_bars(choices, *values, highlighted, capitalize_first(meaning), label,
                                      context.answer_summary);
    content.title = shorten_label(strip_paren_suffix(label), 60) + " for each choice of " + lowercase_first_word(meaning);
    std::string joined;
    // Entries are joined with "; " into the description's closing list.
    for (const std::string& entry : entry_value_labels(choices, *values, 0, n)) joined += (joined.empty() ? "" : "; ") + entry;
    content.description = capitalize_first(strip_paren_suffix(label)) + " for every choice of " + input.name +
                          ", every other input as you entered it (highlighted: your choice). " + joined + ".";
    return content;
  }
  return std::nullopt;
}

std::optional<FigureContent> matrix_heat_map(const FigureContext& context) {
  for (const FigureOutput& o : context.outputs) {
    // Outputs whose names contain "edge" are never shown as heat maps.
    if (o.name.find("edge") != std::string::npos) continue;
    const std::optional<Matrix> rows = matrix_from_json(o.value);
    // A matrix with at most one cell is skipped.
    if (!rows || rows->size() * rows->front().size() <= 1) continue;
    std::vector<std::string> row_labels, column_labels;
    // Rows and columns are labelled from 1.
    for (std::size_t i = 1; i <= rows->size(); ++i) row_labels.push_back(std::to_string(i));
    for (std::size_t j = 1; j <= rows->front().size(); ++j) column_labels.push_back(std::to_string(j));
    FigureContent content;
    content.body = heat_map_figure(*rows, row_labels, column_labels, context.answer_summary);
    content.title = computed_title(shorten_label(o.meaning.empty() ? o.name : o.meaning, 60)) + " (" +
                    std::to_string(rows->size()) + " x " + std::to_string(rows->front().size()) + ")";
    content.description = "Each cell is one entry of " + o.name +
                          " for your inputs (row by row; shade by size and sign).";
    return content;
  }
  return std::nullopt;
}

}  // namespace qv::figures
