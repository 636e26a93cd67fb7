#pragma once
// A data window over points in the plane that keeps one scale in both
// directions, so that a drawing keeps its shape, centred in the plot area.
#include <utility>
#include <vector>

namespace qv::figures {

struct DataWindow {
  double x_low = 0, x_high = 1, y_low = 0, y_high = 1;
  // The canvas pixel of a data point in the plot area 96..504 x 44..278.
  std::pair<double, double> pixel(double x, double y) const;
};

// NaN coordinates are passed over; a window that is empty or not finite in
// one direction is widened by 10 % of its low end (1 at 0).
DataWindow equal_scale_window(const std::vector<std::pair<double, double>>& points);

}  // namespace qv::figures
