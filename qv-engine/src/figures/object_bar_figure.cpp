/*
 * Finds the first output whose value is an object with enough finite numeric members and draws
 * those members as a bar chart, one bar per member in the object's iteration order. The title and
 * description come from that output's value-axis title.
 */
#include "figures/answer_value_figures.hpp"
#include "figures/bar_chart.hpp"
#include "figures/figure_labels.hpp"
#include "figures/figure_values.hpp"
#include "figures/svg_numbers.hpp"

namespace qv::figures {

std::optional<FigureContent> object_bar_figure(const FigureContext& context, std::size_t min_members) {
  for (const FigureOutput& o : context.outputs) {
    // Non-objects are skipped, and so are objects having both an "re" and an "im" member. The cap
    // of 30 counts all members before non-numeric ones are dropped, and the finite count is
    // checked again below.
    if (!o.value.is_object() || (o.value.find("re") && o.value.find("im"))) continue;
    const JsonObject& members = o.value.as_object();
    if (members.size() < min_members || members.size() > 30) continue;
    std::vector<std::string> categories;
    std::vector<std::optional<double>> values;
    std::string listed;
    for (const auto& [key, value] : members) {
      const std::optional<double> v = finite_number(value);
      if (!v) continue;
      categories.push_back(shorten_label_trimmed(key, 10));
      values.push_back(v);
      listed += (listed.empty() ? "" : ", ") + key + " " + fs4(*v);
    }
    if (values.size() < min_members) continue;
    const std::string y_title = value_axis_title(context.outputs, OutputRef::whole(o.name));
    FigureContent content;
    content.body = bar_chart(categories, {BarSeries{o.name, values}}, {}, std::string(), y_title,
                             context.answer_summary);
    content.title = computed_title(strip_paren_suffix(y_title));
    content.description = capitalize_first(strip_paren_suffix(y_title)) + " for your inputs: " + listed + ".";
    return content;
  }
  return std::nullopt;
}

}  // namespace qv::figures
