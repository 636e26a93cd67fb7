/*
 * Turns the answer's numeric list outputs into one figure. computed_values_figure collects each
 * output whose array holds 2 to 400 finite numbers. It then looks for a strictly rising list of
 * more than three values to use as the x axis; the first such list that has other same-length
 * lists with a fractional value is drawn against them by against_rising. Otherwise every_entry
 * draws the first list, with up to two paired lists, by entry number: bars up to 40 entries and
 * lines beyond. NumericList points into context.outputs, so the context must outlive the lists.
 */
#include <algorithm>
#include <cmath>

#include "figures/answer_value_figures.hpp"
#include "figures/bar_chart.hpp"
#include "figures/figure_labels.hpp"
#include "figures/figure_values.hpp"
#include "figures/multi_series_chart.hpp"
#include "figures/plot_frame.hpp"
#include "figures/svg_numbers.hpp"

namespace qv::figures {

namespace {

// One numeric list output: `output` points into the context's outputs and `values` holds its
// finite numbers in order.
struct NumericList {
  const FigureOutput* output;
  std::vector<double> values;
};

// True when no value has a fractional part (3.0 gives 3.0 - 3 = 0, 2.5 gives 0.5); an empty list
// gives true.
bool whole_numbers(const std::vector<double>& values) {
  return std::all_of(values.begin(), values.end(), [](double v) { return v - std::trunc(v) == 0; });
}

// Strictly rising: a repeated neighbour, as in 1, 2, 2, returns false, and lists of zero or one
// value return true.
bool rises(const std::vector<double>& v) {
  for (std::size_t i = 1; i < v.size(); ++i)
    if (!(v[i] > v[i - 1])) return false;
  return true;
}

// Names match when equal, when both are under three bytes, or when they share a prefix or suffix
// of at least three bytes. "speed_in" and "speed_out" share the five-byte prefix "speed". "x" and
// "total" fall through to the loops and share nothing, so they do not match.
bool related_names(const std::string& a, const std::string& b) {
  if (a == b || (a.size() < 3 && b.size() < 3)) return true;
  std::size_t prefix = 0;
  while (prefix < a.size() && prefix < b.size() && a[prefix] == b[prefix]) ++prefix;
  std::size_t suffix = 0;
  while (suffix < a.size() && suffix < b.size() && a[a.size() - 1 - suffix] == b[b.size() - 1 - suffix]) ++suffix;
  return prefix >= 3 || suffix >= 3;
}

// The lists that pair with the reference (the reference itself first): the
// same length, unit and wholeness, and related names; at most `allowed`.
std::vector<const NumericList*> paired_series(const std::vector<NumericList>& lists, const NumericList& reference,
                                              std::size_t allowed) {
  std::vector<const NumericList*> out;
  for (const NumericList& c : lists) {
    // The cap is checked before each test, so at most `allowed` lists are returned even if more
    // would match.
    if (out.size() >= allowed) break;
    if (c.values.size() == reference.values.size() && c.output->unit == reference.output->unit &&
        whole_numbers(c.values) == whole_numbers(reference.values) &&
        related_names(c.output->name, reference.output->name))
      out.push_back(&c);
  }
  return out;
}

// Drops a parenthesised suffix from an axis title, then shortens it to 50 characters for use in a
// figure title.
std::string strip_cut(const std::string& title) { return shorten_label_trimmed(strip_paren_suffix(title), 50); }

// Draws each y list as a path over x, with a dot at each of the first 200 points. Drop lines to y
// = 0 appear only when a series has at most 40 points, and a legend appears only with more than
// one series.
FigureContent against_rising(const FigureContext& context, const NumericList& x,
                             const std::vector<const NumericList*>& ys) {
  const std::string x_title = value_axis_title(context.outputs, OutputRef::whole(x.output->name));
  const std::string y_title =
      ys.size() == 1 ? value_axis_title(context.outputs, OutputRef::whole(ys[0]->output->name)) : "Value";
  // Both bounds start at 0, so the y range always includes zero, where the drop lines end; values
  // 5 to 9 give a range of 0 to 9 before widening.
  double ylo = 0, yhi = 0;
  for (const NumericList* y : ys)
    for (double v : y->values) {
      ylo = std::min(ylo, v);
      yhi = std::max(yhi, v);
    }
  // The first and last values are the x extremes because the caller only passes lists that pass
  // rises.
  const auto [x0, x1] = widen_range(x.values.front(), x.values.back(), true);
  const auto [y0v, y1v] = widen_range(ylo, yhi, true);
  const AxisScale xs = AxisScale::x_axis(x0, x1), ysc = AxisScale::y_axis(y0v, y1v);
  std::string out;
  draw_axes(out, xs, ysc, x_title, y_title, context.answer_summary);
  const double zero = ysc.position(0);
  std::vector<LegendEntry> legend;
  std::string names;
  for (std::size_t k = 0; k < ys.size(); ++k) {
    std::vector<PathPoint> points;
    // Indexing ys[k] by x's index is in range because the caller only picks y lists of x's length.
    for (std::size_t i = 0; i < x.values.size(); ++i) points.emplace_back(std::pair{x.values[i], ys[k]->values[i]});
    out += "<path class=\"" + shade_class("qvp-c", k) + "\" d=\"" + path_data(points, xs, ysc) + "\"/>";
    for (std::size_t i = 0; i < points.size() && i < 200; ++i) {
      const std::string px = fixed1(xs.position(points[i]->first)), py = fixed1(ysc.position(points[i]->second));
      if (points.size() <= 40)
        out += "<line class=\"qvp-g\" x1=\"" + px + "\" y1=\"" + fixed1(zero) + "\" x2=\"" + px + "\" y2=\"" + py + "\"/>";
      out += "<circle class=\"" + shade_class("qvp-d", k) + "\" cx=\"" + px + "\" cy=\"" + py + "\" r=\"3.5\"/>";
    }
    legend.push_back({ys[k]->output->name, shade_class("qvp-b", k)});
    names += (k ? " and " : "") + ys[k]->output->name;
  }
  if (ys.size() > 1) legend_swatches(out, legend);
  FigureContent content;
  content.body = std::move(out);
  content.title = strip_cut(y_title) + " against " + lowercase_first_word(strip_cut(x_title));
  content.description = "The computed " + names + " plotted against " + x.output->name + " (" +
                        std::to_string(x.values.size()) + " points, from your inputs).";
  return content;
}

FigureContent every_entry(const FigureContext& context, const std::vector<NumericList>& lists) {
  const NumericList& first = lists.front();
  // `first` meets every pairing test against itself, so `series` starts with it and holds one to
  // three lists.
  const std::vector<const NumericList*> series = paired_series(lists, first, 3);
  const std::size_t n = first.values.size();
  std::vector<std::string> labels;
  // The first output that is an all-string array of exactly n items supplies the entry labels,
  // each cut to 10 characters; without one, entries are numbered 1 to n.
  for (const FigureOutput& o : context.outputs) {
    if (!o.value.is_array() || o.value.as_array().size() != n) continue;
    const JsonArray& items = o.value.as_array();
    if (!std::all_of(items.begin(), items.end(), [](const JsonValue& v) { return v.is_string(); })) continue;
    for (const JsonValue& v : items) labels.push_back(shorten_label_trimmed(v.as_string(), 10));
    break;
  }
  if (labels.empty())
    for (std::size_t i = 1; i <= n; ++i) labels.push_back(std::to_string(i));
  const std::string& unit = first.output->unit;
  // With one series, the axis takes that output's title; with several, it reads "Value" plus the
  // first list's unit, unless the unit is empty or "1".
  const std::string y_title = series.size() == 1
                                  ? value_axis_title(context.outputs, OutputRef::whole(first.output->name))
                                  : "Value" + (unit.empty() || unit == "1" ? std::string() : " (" + unit + ")");
  std::string names;
  for (std::size_t k = 0; k < series.size(); ++k) names += (k ? ", " : "") + series[k]->output->name;
  FigureContent content;
  // Up to 40 entries are drawn as grouped bars; longer lists become lines whose x runs from 1 to
  // n.
  if (n <= 40) {
    std::vector<BarSeries> bars;
    for (const NumericList* s : series)
      bars.push_back({s->output->name, std::vector<std::optional<double>>(s->values.begin(), s->values.end())});
    content.body = bar_chart(labels, bars, {}, "Entry", y_title, context.answer_summary);
  } else {
    std::vector<ChartSeries> lines;
    for (const NumericList* s : series) {
      ChartSeries cs{s->output->name, {}};
      for (std::size_t k = 0; k < s->values.size(); ++k)
        cs.points.emplace_back(std::pair{static_cast<double>(k + 1), s->values[k]});
      lines.push_back(std::move(cs));
    }
    content.body = multi_series_chart(lines, {}, 1, static_cast<double>(n), "Entry", y_title, std::nullopt,
                                      context.answer_summary, true, false);
  }
  content.title = series.size() == 1 ? computed_title(strip_paren_suffix(y_title)) : "The computed " + names;
  std::string shown;
  // The description quotes at most the first eight values of the first list and adds ", ..." when
  // there are more.
  for (std::size_t i = 0; i < n && i < 8; ++i) shown += (i ? ", " : "") + fs4(first.values[i]);
  content.description = "Every entry of " + names + " as computed for your inputs (" + std::to_string(n) +
                        " entries" + (series.size() > 1 ? ", " + first.output->name + " first" : std::string()) +
                        ": " + shown + (n > 8 ? ", ..." : "") + ").";
  return content;
}

}  // namespace

std::optional<FigureContent> computed_values_figure(const FigureContext& context) {
  std::vector<NumericList> lists;
  for (const FigureOutput& o : context.outputs) {
    // Arrays outside 2 to 400 items, and those json_finite_numbers rejects, are skipped.
    if (!o.value.is_array() || o.value.as_array().size() < 2 || o.value.as_array().size() > 400) continue;
    if (std::optional<std::vector<double>> values = json_finite_numbers(o.value.as_array()))
      lists.push_back({&o, std::move(*values)});
  }
  // With no usable list there is no figure at all.
  if (lists.empty()) return std::nullopt;
  for (const NumericList& x : lists) {
    // An x list needs at least four strictly rising values.
    if (x.values.size() <= 3 || !rises(x.values)) continue;
    std::vector<const NumericList*> ys;
    // A y list must have another name and x's length, must hold at least one fractional value, and
    // at most three are taken in output order.
    for (const NumericList& y : lists)
      if (y.output->name != x.output->name && y.values.size() == x.values.size() && !whole_numbers(y.values) &&
          ys.size() < 3)
        ys.push_back(&y);
    // The first x, in output order, that finds any y wins; its figure is returned at once.
    if (!ys.empty()) return against_rising(context, x, ys);
  }
  return every_entry(context, lists);
}

}  // namespace qv::figures
