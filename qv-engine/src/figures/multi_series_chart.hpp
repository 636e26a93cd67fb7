#pragma once
// Lines of one or more series over shared axes, with optional shading of x
// ranges by a label, a highlighted point with its text, and a legend.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "figures/plot_frame.hpp"

namespace qv::figures {

struct ChartSeries {
  std::string name;
  std::vector<PathPoint> points;  // an absent point is a gap
};

// Consecutive entries with an equal label form one shaded band.
struct XBand {
  double x = 0;
  std::optional<std::string> label;
};

struct HighlightedPoint {
  double x = 0, y = 0;
  std::string text;
};

// The SVG body; its plot area is clipped through the CLIPID placeholder.
std::string multi_series_chart(const std::vector<ChartSeries>& series, const std::vector<XBand>& bands, double x_lo,
                               double x_hi, const std::string& x_title, const std::string& y_title,
                               const std::optional<HighlightedPoint>& point, const std::string& note,
                               bool mark_points, bool log_x);

}  // namespace qv::figures
