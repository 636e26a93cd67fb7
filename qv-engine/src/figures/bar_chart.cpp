/*
 * Builds the SVG body of a bar chart. It scans every present value for the range, picks a value
 * axis, then draws one rect per present value, grouping a category's series side by side within
 * its slot. Value labels are added when there are few bars. Category labels are thinned when there
 * are many categories, and a legend is added for more than one series.
 */
#include "figures/bar_chart.hpp"

#include <algorithm>
#include <cmath>

#include "figures/escape_xml.hpp"
#include "figures/figure_labels.hpp"
#include "figures/plot_frame.hpp"
#include "figures/svg_numbers.hpp"

namespace qv::figures {

namespace {

// A log axis is used when every value is positive and they span more than four decades, padded by
// a factor of 1.3: lo = 2 and hi = 50000 give 1.54 to 65000. Otherwise the range is stretched to
// include 0 so that bars grow from a zero baseline. When every value is NaN, lo and hi are still
// infinite here and become 0 and 0.
AxisScale value_axis(double lo, double hi) {
  if (lo > 0 && hi / lo > 1e4) return AxisScale::y_axis(lo / 1.3, (hi > lo ? hi : lo * 10) * 1.3, true);
  lo = std::min(lo, 0.0);
  hi = std::max(hi, 0.0);
  const auto [a, b] = widen_range(lo, hi, true);
  return AxisScale::y_axis(a, b);
}

}  // namespace

std::string bar_chart(const std::vector<std::string>& categories, const std::vector<BarSeries>& series,
                      const std::vector<std::size_t>& highlighted, const std::string& x_title,
                      const std::string& y_title, const std::string& note) {
  const std::size_t n = categories.size();
  double lo = INFINITY, hi = -INFINITY;
  bool any = false;
  for (const BarSeries& s : series)
    for (const std::optional<double>& v : s.values)
      if (v) {
        any = true;
        // A NaN counts as a present value but does not move the range.
        if (!std::isnan(*v)) {
          lo = std::min(lo, *v);
          hi = std::max(hi, *v);
        }
      }
  if (n == 0 || !any) return std::string();
  const AxisScale y = value_axis(lo, hi);
  std::string out;
  draw_axes(out, std::nullopt, y, x_title, y_title, note);
  const double s_count = static_cast<double>(std::max<std::size_t>(series.size(), 1));
  // The 408-unit plot width is split into n slots. 78% of a slot is shared among the series, with
  // each bar capped at 60: 4 categories and 2 series give a slot of 102 and bars 39.78 wide.
  const double slot = 408.0 / static_cast<double>(n);
  const double w = std::min(slot * 0.78 / s_count, 60.0);
  // On a log axis the bars rise from the plot's bottom edge at 278.
  const double y0 = y.log ? 278.0 : y.position(0);
  // At most about 14 category labels are drawn: n = 30 gives a stride of 3, so 10 labels.
  const std::size_t stride = std::max<std::size_t>((n + 13) / 14, 1);
  const bool with_values = series.size() * n <= 16;
  for (std::size_t i = 0; i < n; ++i) {
    const double cx = (static_cast<double>(i) + 0.5) * slot + 96;
    for (std::size_t k = 0; k < series.size(); ++k) {
      const std::vector<std::optional<double>>& values = series[k].values;
      // On a log axis, values that are not positive cannot be placed, so they are skipped.
      if (i >= values.size() || !values[i] || (y.log && !(*values[i] > 0))) continue;
      const double v = *values[i];
      const double x = static_cast<double>(k) * w + cx - s_count * w / 2;
      const double py = y.position(v);
      const double top = std::min(py, y0);
      // The 0.5 floor keeps a bar at the baseline visible.
      const double height = std::max(std::fabs(py - y0), 0.5);
      std::string css = shade_class("qvp-b", k);
      // With a single series, highlighted categories keep the main shade and every other category
      // gets qvp-b4.
      if (series.size() == 1 && !highlighted.empty())
        css = std::find(highlighted.begin(), highlighted.end(), i) != highlighted.end() ? "qvp-b" : "qvp-b4";
      out += "<rect class=\"" + css + "\" x=\"" + fixed1(x) + "\" y=\"" + fixed1(top) + "\" width=\"" +
             fixed1(std::max(w - 1, 1.0)) + "\" height=\"" + fixed1(height) + "\"/>";
      if (with_values) {
        // Labels go below negative bars on a linear axis and above all others, never higher than y
        // = 55.
        double label_y = !y.log && v < 0 ? top + height + 13 : top - 4;
        if (label_y <= 55) label_y = 55;
        out += "<text class=\"qvp-bt\" x=\"" + fixed1(x + w / 2) + "\" y=\"" + fixed1(label_y) +
               "\" text-anchor=\"middle\">" + escape_xml(fs4(v)) + "</text>";
      }
    }
    if (i % stride == 0)
      out += "<text class=\"qvp-t\" x=\"" + fixed1(cx) + "\" y=\"298\" text-anchor=\"middle\">" +
             escape_xml(shorten_label_trimmed(categories[i], n <= 8 ? 12 : 6)) + "</text>";
  }
  if (series.size() > 1) {
    std::vector<LegendEntry> legend;
    for (std::size_t k = 0; k < series.size(); ++k) legend.push_back({series[k].name, shade_class("qvp-b", k)});
    legend_swatches(out, legend);
  }
  return out;
}

// Wraps the values as one unnamed series, with at most one highlighted category.
std::string single_series_bars(const std::vector<std::string>& categories,
                               const std::vector<std::optional<double>>& values,
                               std::optional<std::size_t> highlighted, const std::string& x_title,
                               const std::string& y_title, const std::string& note) {
  std::vector<std::size_t> marks;
  if (highlighted) marks.push_back(*highlighted);
  return bar_chart(categories, {BarSeries{std::string(), values}}, marks, x_title, y_title, note);
}

}  // namespace qv::figures
