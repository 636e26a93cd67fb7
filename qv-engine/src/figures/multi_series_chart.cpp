/*
 * Draws a multi-series line chart as an SVG fragment. The x scale comes from the given range. The
 * y scale comes from every present series point plus the highlighted point. Shaded bands go down
 * first, beneath the axes. With no y values at all, only the axes and a vertical line at the
 * point's x are drawn. Otherwise the output holds paths and dots inside a clipped group, then a
 * legend when there are two or more series, then the highlighted point on top.
 */
#include "figures/multi_series_chart.hpp"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "figures/escape_xml.hpp"
#include "figures/figure_labels.hpp"
#include "figures/svg_numbers.hpp"
#include "text/unicode.hpp"

namespace qv::figures {

namespace {

// A log x axis needs lo > 0 and lo < hi; when points are marked, both ends are padded by a factor
// of 1.3. On a linear axis, a second widen_range pass with true is made when the range is a single
// value or points are marked.
AxisScale x_scale_of(double lo, double hi, bool mark_points, bool log_x) {
  if (log_x && lo > 0 && lo < hi) {
    if (mark_points) {
      lo /= 1.3;
      hi *= 1.3;
    }
    return AxisScale::x_axis(lo, hi, true);
  }
  const bool degenerate = lo == hi;
  auto [a, b] = widen_range(lo, hi, false);
  if (degenerate || mark_points) std::tie(a, b) = widen_range(a, b, true);
  return AxisScale::x_axis(a, b);
}

// Returns no scale only when there are no series points and no highlighted point. NaN values are
// left out of the min and max. All-positive values spanning more than a factor of 1000 get a log
// axis padded by 1.3, e.g. 0.5..2000 becomes about 0.385..2600.
std::optional<AxisScale> y_scale_of(const std::vector<ChartSeries>& series,
                                    const std::optional<HighlightedPoint>& point) {
  std::vector<double> ys;
  for (const ChartSeries& s : series)
    for (const PathPoint& p : s.points)
      if (p) ys.push_back(p->second);
  if (point) ys.push_back(point->y);
  if (ys.empty()) return std::nullopt;
  double mn = INFINITY, mx = -INFINITY;
  for (double y : ys)
    if (!std::isnan(y)) {
      mn = std::min(mn, y);
      mx = std::max(mx, y);
    }
  if (mn > 0 && mx / mn > 1000) return AxisScale::y_axis(mn / 1.3, mx * 1.3, true);
  double lo = mn, hi = mx;
  // With 10 or more values, q1 and q9 are the values at indices n/10 and 9n/10 (indices 2 and 18
  // for n = 20). If the full range exceeds 8 times q9 - q1, the axis is cut to one such spread
  // beyond each quantile, never past the data, and the highlighted point is always kept in view.
  if (ys.size() >= 10) {
    std::vector<double> sorted = ys;
    std::sort(sorted.begin(), sorted.end(), [](double a, double b) { return a < b; });
    const std::size_t n = sorted.size();
    const double q1 = sorted[n / 10], q9 = sorted[9 * n / 10];
    if (q1 < q9 && mx - mn > 8 * (q9 - q1)) {
      lo = std::max(mn, q1 - (q9 - q1));
      hi = std::min(mx, q9 + (q9 - q1));
      if (point) {
        lo = std::min(lo, point->y);
        hi = std::max(hi, point->y);
      }
    }
  }
  const auto [a, b] = widen_range(lo, hi, true);
  return AxisScale::y_axis(a, b);
}

// Each run of consecutive entries with the same non-empty label becomes one rectangle. Inner edges
// fall midway between neighbouring xs; the outer ends stop at the first and last x. Rectangles are
// clamped to the plot area. Each label's colour class is its order of first appearance.
void write_bands(std::string& out, const std::vector<XBand>& bands, const AxisScale& x) {
  std::vector<std::string> labels;  // in order of first appearance
  const auto number_of = [&](const std::string& label) {
    const auto it = std::find(labels.begin(), labels.end(), label);
    if (it != labels.end()) return static_cast<std::size_t>(it - labels.begin());
    labels.push_back(label);
    return labels.size() - 1;
  };
  for (std::size_t i = 0; i < bands.size();) {
    if (!bands[i].label) {
      ++i;
      continue;
    }
    std::size_t last = i;
    while (last + 1 < bands.size() && bands[last + 1].label == bands[i].label) ++last;
    // With xs 1, 2, 3 and labels A, A, B, the A band spans 1 to 2.5 and the B band spans 2.5 to 3.
    const double left = i == 0 ? bands[i].x : (bands[i - 1].x + bands[i].x) / 2;
    const double right = last + 1 < bands.size() ? (bands[last].x + bands[last + 1].x) / 2 : bands[last].x;
    const std::string css = shade_class("qvp-s", number_of(*bands[i].label));
    const double l = std::max(x.position(left), kPlotLeft);
    const double r = std::min(x.position(right), kPlotRight);
    if (l < r)
      out += "<rect class=\"" + css + "\" x=\"" + fixed1(l) + "\" y=\"44\" width=\"" + fixed1(r - l) +
             "\" height=\"234\"/>";
    i = last + 1;
  }
  // At most 4 legend rows, stacked so the last baseline is 270; 3 rows sit at 238, 254 and 270.
  const std::size_t rows = std::min<std::size_t>(labels.size(), 4);
  for (std::size_t k = 0; k < rows; ++k) {
    const double baseline = 270.0 - 16.0 * static_cast<double>(rows - 1) + 16.0 * static_cast<double>(k);
    out += "<rect class=\"" + shade_class("qvp-s", k) + "\" x=\"104\" y=\"" + fixed1(baseline - 9) +
           "\" width=\"12\" height=\"10\"/><text class=\"qvp-lt\" x=\"120\" y=\"" + fixed1(baseline) + "\">" +
           escape_xml(shorten_label_trimmed(labels[k], 40)) + "</text>";
  }
}

// Text width is estimated at 9 px per code point. The text goes right of the marker if it ends by
// 504, else left if it starts at 96 or more, else it is centred near 300 within those bounds. It
// goes below the marker when the marker is near the top.
void write_point(std::string& out, const HighlightedPoint& point, const AxisScale& x, const AxisScale& y) {
  const double mx = x.position(point.x), my = y.position(point.y);
  const std::string text = shorten_label_trimmed(point.text, 40);
  const double w = 9.0 * static_cast<double>(utf8_length(text));
  double tx;
  std::string anchor;
  if (mx + 10 + w <= 504) {
    tx = mx + 10;
    anchor = "start";
  } else if (mx - 10 - w >= 96) {
    tx = mx - 10;
    anchor = "end";
  } else {
    tx = std::clamp(300.0, 96 + w / 2, 504 - w / 2);
    anchor = "middle";
  }
  const double baseline = my < 74 ? my + 22 : my - 10;
  out += "<circle class=\"qvp-m\" cx=\"" + fixed1(mx) + "\" cy=\"" + fixed1(my) +
         "\" r=\"6\"/><text class=\"qvp-mt\" x=\"" + fixed1(tx) + "\" y=\"" + fixed1(baseline) + "\" text-anchor=\"" +
         anchor + "\">" + escape_xml(text) + "</text>";
}

}  // namespace

std::string multi_series_chart(const std::vector<ChartSeries>& series, const std::vector<XBand>& bands, double x_lo,
                               double x_hi, const std::string& x_title, const std::string& y_title,
                               const std::optional<HighlightedPoint>& point, const std::string& note,
                               bool mark_points, bool log_x) {
  const AxisScale x = x_scale_of(x_lo, x_hi, mark_points, log_x);
  const std::optional<AxisScale> y = y_scale_of(series, point);
  std::string out;
  if (!bands.empty()) write_bands(out, bands, x);
  draw_axes(out, x, y, x_title, y_title, note);
  // Without a y scale, no paths, dots or point marker can be positioned.
  if (!y) {
    if (point) {
      const std::string px = fixed1(x.position(point->x));
      out += "<line class=\"qvp-k\" x1=\"" + px + "\" y1=\"44\" x2=\"" + px + "\" y2=\"278\"/>";
    }
    return out;
  }
  out += "<clipPath id=\"CLIPID\"><rect x=\"96\" y=\"44\" width=\"408\" height=\"234\"/></clipPath>"
         "<g clip-path=\"url(#CLIPID)\">";
  for (std::size_t k = 0; k < series.size(); ++k) {
    const ChartSeries& s = series[k];
    const std::string d = path_data(s.points, x, *y);
    if (!d.empty()) out += "<path class=\"" + shade_class("qvp-c", k) + "\" d=\"" + d + "\"/>";
    const auto present = static_cast<std::size_t>(std::count_if(s.points.begin(), s.points.end(),
                                                                [](const PathPoint& p) { return p.has_value(); }));
    // Dots are skipped for an unmarked series with 13 or more present points. Otherwise dots go on
    // at most its first 64 present points, minus non-positive ones on a log y axis.
    if (!mark_points && present >= 13) continue;
    std::size_t counted = 0;
    for (const PathPoint& p : s.points) {
      if (!p) continue;
      if (counted++ >= 64) break;
      if (y->log && p->second <= 0) continue;
      out += "<circle class=\"" + shade_class("qvp-d", k) + "\" cx=\"" + fixed1(x.position(p->first)) + "\" cy=\"" +
             fixed1(y->position(p->second)) + "\" r=\"3\"/>";
    }
  }
  out += "</g>";
  if (series.size() >= 2) {
    std::vector<LegendEntry> legend;
    for (std::size_t k = 0; k < series.size(); ++k) legend.push_back({series[k].name, shade_class("qvp-b", k)});
    legend_swatches(out, legend);
  }
  // A highlighted point at or below zero on a log y axis has no position, so it is left off.
  if (point && !(y->log && point->y <= 0)) write_point(out, *point, x, *y);
  return out;
}

}  // namespace qv::figures
