/*
 * Finds a data window with one scale in both directions. It centres the points' bounding box and
 * makes its half-height 0.58 times the larger span, then sets the half-width by the plot area's
 * 408 by 234 aspect, so one data unit covers the same pixels either way.
 */
#include "figures/equal_scale_window.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qv::figures {

namespace {

// A window of positive, finite width is kept; otherwise both ends are padded. Equal ends at 5
// become 4.5 to 5.5, and ends at 0 become -1 to 1.
void widen(double& low, double& high) {
  if (high > low && std::isfinite(high - low)) return;
  const double pad = low == 0 ? 1 : 0.1 * std::fabs(low);
  low -= pad;
  high += pad;
}

}  // namespace

std::pair<double, double> DataWindow::pixel(double x, double y) const {
  // The y term is subtracted from 278, so larger data y is drawn higher on the canvas.
  return {96 + 408 * (x - x_low) / (x_high - x_low), 278 - 234 * (y - y_low) / (y_high - y_low)};
}

DataWindow equal_scale_window(const std::vector<std::pair<double, double>>& points) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  double xmin = inf, xmax = -inf, ymin = inf, ymax = -inf;
  for (const auto& [x, y] : points) {
    if (!std::isnan(x)) {
      xmin = std::min(xmin, x);
      xmax = std::max(xmax, x);
    }
    if (!std::isnan(y)) {
      ymin = std::min(ymin, y);
      ymax = std::max(ymax, y);
    }
  }
  // The 1e-300 floor keeps the span positive when every point coincides.
  const double span = std::max({xmax - xmin, ymax - ymin, 1e-300});
  const double cx = (xmin + xmax) / 2, cy = (ymin + ymax) / 2;
  const double hh = 0.58 * span;
  // Scaling by 408/234 makes 234 / (2 hh) equal 408 / (2 hw); a span of 10 gives a window 11.6
  // high and about 20.2 wide.
  const double hw = hh * 408 / 234;
  DataWindow w{cx - hw, cx + hw, cy - hh, cy + hh};
  widen(w.x_low, w.x_high);
  widen(w.y_low, w.y_high);
  return w;
}

}  // namespace qv::figures
