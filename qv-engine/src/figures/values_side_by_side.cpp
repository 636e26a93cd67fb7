/*
 * Draws the numeric outputs as bars. Among outputs with a finite number, the largest set sharing
 * one unit is kept, and the figure declines when that set is smaller than min_group. The set is
 * drawn in output order, at most twelve bars, with a caption listing each name, meaning and value.
 */
#include <algorithm>

#include "figures/answer_value_figures.hpp"
#include "figures/bar_chart.hpp"
#include "figures/figure_labels.hpp"
#include "figures/figure_values.hpp"
#include "figures/svg_numbers.hpp"

namespace qv::figures {

std::optional<FigureContent> values_side_by_side_figure(const FigureContext& context, std::size_t min_group) {
  std::vector<const FigureOutput*> numeric;
  for (const FigureOutput& o : context.outputs)
    if (finite_number(o.value)) numeric.push_back(&o);
  if (numeric.empty()) return std::nullopt;
  std::vector<const FigureOutput*> group;
  for (const FigureOutput* o : numeric) {
    std::vector<const FigureOutput*> same;
    for (const FigureOutput* p : numeric)
      if (p->unit == o->unit) same.push_back(p);
    // Only a strictly larger set replaces the current one, so on a tie the unit met first wins.
    if (same.size() > group.size()) group = std::move(same);
  }
  if (group.size() < min_group) return std::nullopt;
  if (group.size() > 12) group.resize(12);

  std::vector<std::string> categories;
  std::vector<std::optional<double>> values;
  std::string listed;
  for (const FigureOutput* o : group) {
    categories.push_back(shorten_label_trimmed(o->name, 12));
    const double v = *finite_number(o->value);
    values.push_back(v);
    // Without a meaning, the name itself goes in the parentheses.
    listed += (listed.empty() ? "" : "; ") + o->name + " (" + (o->meaning.empty() ? o->name : o->meaning) +
              ") = " + fs4(v);
  }
  const std::string& unit = group.front()->unit;
  FigureContent content;
  content.body = single_series_bars(categories, values, std::nullopt, std::string(),
                                    unit.empty() || unit == "1" ? "Value" : "Value (" + unit + ")",
                                    context.answer_summary);
  content.title =
      group.size() == 1
          ? computed_title(strip_paren_suffix(value_axis_title(context.outputs, OutputRef::whole(group[0]->name))))
          : "The computed values side by side";
  content.description =
      std::string(group.size() == 1 ? "The answer" : "Every answer of one unit") + " for your inputs: " + listed + ".";
  return content;
}

}  // namespace qv::figures
