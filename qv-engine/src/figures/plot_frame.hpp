#pragma once
// The plotting kit of every chart: the plot rectangle, scales, ticks, axes,
// the note above the plot, path data with gaps, range widening and legends.
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qv::figures {

inline constexpr double kPlotLeft = 96, kPlotRight = 504, kPlotTop = 44, kPlotBottom = 278;

// One axis: data values lo..hi drawn from pixel_start to pixel_end.
struct AxisScale {
  double lo = 0, hi = 1;
  double pixel_start = kPlotLeft, pixel_end = kPlotRight;
  bool log = false;

  static AxisScale x_axis(double lo, double hi, bool log = false) { return {lo, hi, kPlotLeft, kPlotRight, log}; }
  static AxisScale y_axis(double lo, double hi, bool log = false) { return {lo, hi, kPlotBottom, kPlotTop, log}; }
  // Not clamped: a value outside lo..hi lands outside the plot.
  double position(double v) const;
};

std::vector<double> nice_ticks(const AxisScale& scale);
// The labels of one axis's ticks: 4 significant digits, or the fewest digits
// above 4 that print every two different ticks differently.
std::vector<std::string> tick_labels(const std::vector<double>& ticks);

// Appends "<text class="qvp-mt" ...>" with the escaped note; nothing for "".
void top_note(std::string& out, const std::string& note);
// Grid lines and tick labels of each given scale, the frame, the axis titles
// and the note.
void draw_axes(std::string& out, const std::optional<AxisScale>& x, const std::optional<AxisScale>& y,
               const std::string& x_title, const std::string& y_title, const std::string& note);

using PathPoint = std::optional<std::pair<double, double>>;
// "M.. L.." through the drawable points; a gap lifts the pen, and so does a
// jump across zero of more than 60 % of the plot height.
std::string path_data(const std::vector<PathPoint>& points, const AxisScale& x, const AxisScale& y);

// A degenerate or non-finite range moved out by 10 % of |lo| (1 at 0), then
// with the margin flag 6 % of the span on each side; a log range / and x 1.3.
std::pair<double, double> widen_range(double lo, double hi, bool margin, bool log = false);

struct LegendEntry {
  std::string label;
  std::string css_class;
};
// The legend row above the plot's top right corner: at most the last four
// entries with a label, right-aligned in list order.
void legend_swatches(std::string& out, const std::vector<LegendEntry>& entries);

// The class of the k-th series in a family ("qvp-c", "qvp-c2", ...).
std::string shade_class(const std::string& family, std::size_t k);

}  // namespace qv::figures
