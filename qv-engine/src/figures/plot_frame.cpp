/*
 * Builds the SVG pieces shared by the charts: axis scales mapping data to pixels (linear or
 * log10), tick choice and labels, grid and frame, gap-aware path data, range widening and legends.
 * Each piece appends to a caller's string. draw_axes runs nice_ticks, then tick_labels, then
 * AxisScale::position for each tick.
 */
#include "figures/plot_frame.hpp"

#include <algorithm>
#include <climits>
#include <cmath>

#include "figures/escape_xml.hpp"
#include "figures/figure_labels.hpp"
#include "figures/svg_numbers.hpp"
#include "num/number_print.hpp"
#include "text/unicode.hpp"

namespace qv::figures {

namespace {

// Clamps before the cast because converting an out-of-range double to int is undefined; NaN maps
// to 0.
int saturating_int(double x) {
  if (std::isnan(x)) return 0;
  if (x >= INT_MAX) return INT_MAX;
  if (x <= INT_MIN) return INT_MIN;
  return static_cast<int>(x);
}

// Ticks at powers of ten from ceil(log10 lo) to floor(log10 hi), thinned to at most six. For
// example, 1e-3..1e9 has 13 exponents, giving stride (13+5)/6 = 3 and ticks 1e-3, 1, 1e3, 1e6,
// 1e9. With no power of ten inside, the one tick is the geometric mean.
std::vector<double> log_ticks(double lo, double hi) {
  const int first = saturating_int(std::ceil(std::log10(lo)));
  const int last = saturating_int(std::floor(std::log10(hi)));
  if (last < first) return {std::sqrt(hi / lo) * lo};
  const long long n = std::max<long long>(static_cast<long long>(last) - first + 1, 1);
  const long long stride = std::max<long long>((n + 5) / 6, 1);
  std::vector<double> ticks;
  for (long long e = first; e <= last; e += stride) ticks.push_back(std::pow(10.0, static_cast<double>(e)));
  return ticks;
}

// Two different ticks that print alike; ticks of equal value may.
bool labels_collide(const std::vector<double>& ticks, const std::vector<std::string>& labels) {
  // Pairwise check; tick lists here hold at most 12 entries.
  for (std::size_t i = 0; i < ticks.size(); ++i)
    for (std::size_t j = i + 1; j < ticks.size(); ++j)
      if (labels[i] == labels[j] && ticks[i] != ticks[j]) return true;
  return false;
}

std::vector<std::string> labels_at(const std::vector<double>& ticks, int digits) {
  std::vector<std::string> labels;
  for (double v : ticks) labels.push_back(format_significant(v, digits));
  return labels;
}

}  // namespace

// Linear or log10 interpolation between pixel_start and pixel_end. For example, x_axis(0, 10) puts
// v = 5 at 96 + 0.5·408 = 300. The y axis starts at the bottom pixel, so larger values go up.
double AxisScale::position(double v) const {
  double t;
  if (log) {
    t = (std::log10(v) - std::log10(lo)) / (std::log10(hi) - std::log10(lo));
  } else {
    t = (v - lo) / (hi - lo);
  }
  return pixel_start + t * (pixel_end - pixel_start);
}

std::vector<double> nice_ticks(const AxisScale& scale) {
  if (scale.log) return log_ticks(scale.lo, scale.hi);
  const double d = scale.hi - scale.lo;
  // An empty, reversed or non-finite span gives the single tick lo.
  if (!std::isfinite(d) || !(d > 0)) return {scale.lo};
  const double raw = d / 5;
  const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
  const double norm = raw / magnitude;
  const double multiplier = norm < 1.5 ? 1 : norm < 3 ? 2 : norm < 7 ? 5 : 10;
  const double step = multiplier * magnitude;
  // eps lets the end tick survive rounding and prints a near-zero sum as 0; at most 12 ticks are
  // made.
  const double eps = 1e-9 * step;
  std::vector<double> ticks;
  for (double t = std::ceil(scale.lo / step) * step; t <= scale.hi + eps && ticks.size() < 12; t += step)
    ticks.push_back(std::fabs(t) < eps ? 0.0 : t);
  return ticks;
}

// 17 digits tell any two different doubles apart, so the search ends there.
std::vector<std::string> tick_labels(const std::vector<double>& ticks) {
  std::vector<std::string> labels = labels_at(ticks, 4);
  for (int digits = 5; digits <= 17 && labels_collide(ticks, labels); ++digits) labels = labels_at(ticks, digits);
  return labels;
}

void top_note(std::string& out, const std::string& note) {
  if (note.empty()) return;
  out += "<text class=\"qvp-mt\" x=\"96\" y=\"20\">" + escape_xml(note) + "</text>";
}

// X ticks get vertical grid lines over the full plot height with centred labels below. Y ticks get
// horizontal lines with right-aligned labels at x 90, moved 5 px down to sit on the line.
void draw_axes(std::string& out, const std::optional<AxisScale>& x, const std::optional<AxisScale>& y,
               const std::string& x_title, const std::string& y_title, const std::string& note) {
  if (x) {
    const std::vector<double> ticks = nice_ticks(*x);
    const std::vector<std::string> labels = tick_labels(ticks);
    for (std::size_t i = 0; i < ticks.size(); ++i) {
      const std::string px = fixed1(x->position(ticks[i]));
      out += "<line class=\"qvp-g\" x1=\"" + px + "\" y1=\"44\" x2=\"" + px + "\" y2=\"278\"/><text class=\"qvp-t\" x=\"" +
             px + "\" y=\"298\" text-anchor=\"middle\">" + escape_xml(labels[i]) + "</text>";
    }
  }
  if (y) {
    const std::vector<double> ticks = nice_ticks(*y);
    const std::vector<std::string> labels = tick_labels(ticks);
    for (std::size_t i = 0; i < ticks.size(); ++i) {
      const double py = y->position(ticks[i]);
      out += "<line class=\"qvp-g\" x1=\"96\" y1=\"" + fixed1(py) + "\" x2=\"504\" y2=\"" + fixed1(py) +
             "\"/><text class=\"qvp-t\" x=\"90\" y=\"" + fixed1(py + 5) + "\" text-anchor=\"end\">" +
             escape_xml(labels[i]) + "</text>";
    }
  }
  // The frame comes after the grid so it lies on top of it. Titles are shortened to 62 and 34
  // characters.
  out += "<rect class=\"qvp-f\" x=\"96\" y=\"44\" width=\"408\" height=\"234\"/>";
  if (!x_title.empty())
    out += "<text class=\"qvp-l\" x=\"300.0\" y=\"326\" text-anchor=\"middle\">" +
           escape_xml(shorten_label_trimmed(x_title, 62)) + "</text>";
  if (!y_title.empty())
    out += "<text class=\"qvp-l\" transform=\"translate(16,161.0) rotate(-90)\" text-anchor=\"middle\">" +
           escape_xml(shorten_label_trimmed(y_title, 34)) + "</text>";
  top_note(out, note);
}

std::string path_data(const std::vector<PathPoint>& points, const AxisScale& x, const AxisScale& y) {
  std::string out;
  bool pen_down = false;
  std::optional<std::pair<double, double>> last;  // data y and pixel y of the last drawn point
  for (const PathPoint& p : points) {
    // A point is skipped, lifting the pen, when missing, when not positive on a log axis, or when
    // it maps to a non-finite pixel.
    if (!p || (x.log && p->first <= 0) || (y.log && p->second <= 0)) {
      pen_down = false;
      continue;
    }
    const double px = x.position(p->first);
    const double py = y.position(p->second);
    if (!std::isfinite(px) || !std::isfinite(py)) {
      pen_down = false;
      continue;
    }
    char letter = pen_down ? 'L' : 'M';
    // 140.4 is 60 % of the 234-pixel plot height. The sign test compares with the last drawn point
    // even across a gap.
    if (last && last->first * p->second < 0 && std::fabs(last->second - py) > 140.4) letter = 'M';
    out += letter;
    out += fixed1(px) + "," + fixed1(py) + " ";
    pen_down = true;
    last = std::pair{p->second, py};
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// For example, lo = hi = 5 gives d = 0.5 and 4.5..5.5. With the margin, a span of 1 adds 0.06 on
// each side, giving 4.44..5.56. The log branch skips the degenerate check.
std::pair<double, double> widen_range(double lo, double hi, bool margin, bool log) {
  if (log) return {lo / 1.3, hi * 1.3};
  if (lo >= hi || !std::isfinite(hi - lo)) {
    const double d = lo == 0 ? 1 : std::fabs(lo) * 0.1;
    lo -= d;
    hi += d;
  }
  if (margin) {
    const double m = (hi - lo) * 0.06;
    lo -= m;
    hi += m;
  }
  return {lo, hi};
}

// Walks the entries from last to first, placing each left of the previous one. Each entry's width
// is estimated as 7 px per character plus 22 for swatch and gap, so the row reads in list order
// and ends at x 504. Empty labels are skipped and do not count toward the four.
void legend_swatches(std::string& out, const std::vector<LegendEntry>& entries) {
  double right = 504;
  int drawn = 0;
  for (auto it = entries.rbegin(); it != entries.rend() && drawn < 4; ++it) {
    if (it->label.empty()) continue;
    const std::string cut = shorten_label_trimmed(it->label, 22);
    const double x = right - (7.0 * static_cast<double>(utf8_length(cut)) + 22);
    right = x;
    out += "<rect class=\"" + it->css_class + "\" x=\"" + fixed1(x) +
           "\" y=\"28\" width=\"12\" height=\"10\"/><text class=\"qvp-lt\" x=\"" + fixed1(x + 16) + "\" y=\"37\">" +
           escape_xml(cut) + "</text>";
    ++drawn;
  }
}

// For example, k = 0..3 gives family, family2, family3, family4, and k = 5 gives family2 again.
std::string shade_class(const std::string& family, std::size_t k) {
  const std::size_t shade = k % 4;
  return shade == 0 ? family : family + std::to_string(shade + 1);
}

}  // namespace qv::figures
