/*
 * Turns a settled candidate into the x values to sample. sweep_range chooses a span from the
 * candidate's flags, and sweep_values spreads points over it, always including the entered value.
 * subsample_evenly thins a list, bisection_order gives an order of visiting, and the two label
 * helpers name the axis.
 */
#include "figures/sweep_values.hpp"

#include <algorithm>
#include <cmath>
#include <deque>

#include "figures/figure_labels.hpp"

namespace qv::figures {

std::pair<double, double> sweep_range(const SweepCandidate& c) {
  const double v = c.value;
  double lo, hi;
  // The branches are checked in this order, so a step wins over log, log over wide, and so on.
  if (c.step) {
    lo = v - 8 * *c.step;
    hi = v + 8 * *c.step;
  } else if (c.log && v > 0) {
    lo = v / 10;
    hi = v * 10;
  } else if (c.wide) {
    const double a = v == 0 ? 3 : 2 * std::fabs(v);
    lo = v - a;
    hi = v + a;
  } else if (c.integer && v >= 10) {
    lo = v - 20;
    hi = v + 20;
  } else if (c.integer) {
    // v = 3 gives a = max(ceil(2.25), 4) = 4, so hi = 7; lo would be -1, but a non-negative value
    // is clamped at 0.
    const double a = std::max(std::ceil(0.75 * std::fabs(v)), 4.0);
    hi = v + a;
    lo = v >= 0 && v - a <= 0 ? 0 : v - a;
  } else if (v != 0) {
    lo = std::min(0.25 * v, 1.75 * v);
    hi = std::max(0.25 * v, 1.75 * v);
  } else {
    lo = -1;
    hi = 1;
  }
  // Declared bounds clip the range and NaN bounds are ignored; if clipping leaves hi <= lo, the
  // range becomes lo plus 4 (integers) or 1.
  if (c.lower && !std::isnan(*c.lower)) lo = std::max(lo, *c.lower);
  if (c.upper && !std::isnan(*c.upper)) hi = std::min(hi, *c.upper);
  if (!(hi > lo)) hi = lo + (c.integer ? 4 : 1);
  return {lo, hi};
}

std::vector<double> sweep_values(const SweepCandidate& c, std::size_t n) {
  std::vector<double> values;
  const auto [lo, hi] = sweep_range(c);
  const double v = c.value;
  if (c.explicit_points) {
    for (double p : *c.explicit_points)
      if (std::isfinite(p) && values.size() < 64) values.push_back(p);
  } else if (c.step) {
    // At most eight steps on each side of v, and fewer when n is small; points outside the range
    // are dropped.
    const long long h = n < 2 ? 1 : std::min<long long>(static_cast<long long>(n / 2), 8);
    for (long long k = -h; k <= h; ++k) {
      const double x = v + static_cast<double>(k) * *c.step;
      if (lo <= x && x <= hi) values.push_back(x);
    }
  } else if (c.integer) {
    // lo = 0, hi = 7, n = 4 gives span 8 and stride 2, so 0, 2, 4, 6; the entered 3 is then
    // appended and the list sorted.
    const double span = std::floor(hi - lo) + 1;
    const double m = std::isfinite(span) ? std::clamp(span, 1.0, 1e9) : 1.0;
    const double stride = std::max(std::ceil(m / static_cast<double>(std::max<std::size_t>(n, 1))), 1.0);
    const auto count = static_cast<std::size_t>(std::ceil(m / stride));
    for (std::size_t i = 0; i < count; ++i) values.push_back(lo + static_cast<double>(i) * stride);
  } else if (c.log && lo > 0) {
    for (std::size_t i = 0; i < n; ++i)
      values.push_back(n == 1 ? lo : lo * std::pow(hi / lo, static_cast<double>(i) / static_cast<double>(n - 1)));
  } else {
    for (std::size_t i = 0; i < n; ++i)
      values.push_back(n == 1 ? lo : lo + static_cast<double>(i) * (hi - lo) / static_cast<double>(n - 1));
  }
  // A relative tolerance of 1e-12 decides whether v is already present; the 1e-300 floor covers v
  // = 0.
  const double tolerance = std::max(std::fabs(v), 1e-300) * 1e-12;
  const bool has_v = std::any_of(values.begin(), values.end(), [&](double x) { return std::fabs(x - v) <= tolerance; });
  if (!has_v) {
    values.push_back(v);
    std::sort(values.begin(), values.end());
  }
  return values;
}

std::vector<double> subsample_evenly(const std::vector<double>& values, std::size_t n) {
  const std::size_t length = values.size();
  // For n below 2 the first n values are returned. Otherwise length 10 with n = 4 picks indices 0,
  // 3, 6, 9.
  if (n >= length || n < 2) return n >= length ? values : std::vector<double>(values.begin(), values.begin() + n);
  std::vector<double> out;
  for (std::size_t i = 0; i < n; ++i) out.push_back(values[i * (length - 1) / (n - 1)]);
  return out;
}

// n = 5 gives 0, 4, 2, 1, 3: the ends first, then each interval's midpoint, with the queue working
// breadth first.
std::vector<std::size_t> bisection_order(std::size_t n) {
  std::vector<std::size_t> order;
  if (n == 0) return order;
  order.push_back(0);
  if (n == 1) return order;
  order.push_back(n - 1);
  std::deque<std::pair<std::size_t, std::size_t>> queue{{0, n - 1}};
  while (!queue.empty()) {
    const auto [a, b] = queue.front();
    queue.pop_front();
    const std::size_t m = (a + b) / 2;
    if (m == a || m == b) continue;
    order.push_back(m);
    queue.emplace_back(a, m);
    queue.emplace_back(m, b);
  }
  return order;
}

std::string sweep_label(const SweepCandidate& c) {
  if (c.text) return "the number in " + c.name;
  if (!c.is_entry()) return c.name;
  if (c.columns) {
    // A zero column count is taken as 1, which avoids division by zero.
    const std::size_t columns = std::max<std::size_t>(*c.columns, 1);
    return c.name + "[" + std::to_string(c.index / columns + 1) + "," + std::to_string(c.index % columns + 1) + "]";
  }
  return c.name + "[" + std::to_string(c.index + 1) + "]";
}

std::string sweep_axis_title(const SweepCandidate& c) {
  std::string title = shorten_label_trimmed(capitalize_first(c.label), 52);
  // A unit of "1" is left off the title, the same as an empty one.
  if (!c.display_unit.empty() && c.display_unit != "1") title += " (" + c.display_unit + ")";
  return title;
}

}  // namespace qv::figures
