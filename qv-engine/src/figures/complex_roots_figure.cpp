/*
 * Plots up to four complex outputs, those holding both "re" and "im", as marked points in the
 * complex plane. With a sweep candidate, it also solves at a spread of values for that input and
 * traces each root's path, ordered by the swept value. First come the names and entered points,
 * then the sweep samples, then a view that fits every point. After that the SVG is drawn: axes,
 * clipped paths, an optional unit circle, and labelled markers.
 */
#include <algorithm>
#include <cmath>

#include "figures/escape_xml.hpp"
#include "figures/figure_kinds.hpp"
#include "figures/figure_values.hpp"
#include "figures/plot_frame.hpp"
#include "figures/sample_inputs.hpp"
#include "figures/svg_numbers.hpp"
#include "figures/sweep_values.hpp"

namespace qv::figures {

namespace {

// One root at the entered inputs, with its output name.
struct Root {
  std::string name;
  double re, im;
};

// The first output with that name; nothing if there is none or its value is not a complex number.
std::optional<std::pair<double, double>> root_in(const std::vector<FigureOutput>& outputs, const std::string& name) {
  for (const FigureOutput& o : outputs)
    if (o.name == name) return complex_from_json(o.value);
  return std::nullopt;
}

// Equal units on both axes around the points, the origin always in view.
std::pair<AxisScale, AxisScale> view_of(const std::vector<std::pair<double, double>>& points, bool circle) {
  // The bounds start at 0 so that the origin is always in view; with the circle they start at ±1.
  double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  if (circle) xmin = ymin = -1, xmax = ymax = 1;
  for (const auto& [re, im] : points) {
    if (!std::isnan(re)) xmin = std::min(xmin, re), xmax = std::max(xmax, re);
    if (!std::isnan(im)) ymin = std::min(ymin, im), ymax = std::max(ymax, im);
  }
  // The 1e-300 floor keeps the view from having zero size when every point sits at the origin.
  const double span = std::max({xmax - xmin, ymax - ymin, 1e-300});
  const double cx = (xmin + xmax) / 2, cy = (ymin + ymax) / 2;
  // The half-height is 0.58 of the span, and the half-width is scaled by the plot's 408 / 234
  // aspect so that both axes have equal units. A span of 2 gives h = 1.16 and hx = 2.02.
  const double h = 0.58 * span, hx = h * 408 / 234;
  const auto [x0, x1] = widen_range(cx - hx, cx + hx, false);
  const auto [y0, y1] = widen_range(cy - h, cy + h, false);
  return {AxisScale::x_axis(x0, x1), AxisScale::y_axis(y0, y1)};
}

}  // namespace

std::optional<FigureContent> complex_roots_figure(FigureSampler& sampler, const FigureContext& context,
                                                  const SweepCandidate* candidate) {
  std::vector<std::string> names;
  for (const FigureOutput& o : context.outputs)
    if (o.value.is_object() && o.value.find("re") && o.value.find("im") && names.size() < 4) names.push_back(o.name);
  if (names.empty()) return std::nullopt;
  std::vector<Root> base;
  for (const std::string& n : names)
    if (const auto c = root_in(context.outputs, n)) base.push_back({n, c->first, c->second});

  std::vector<std::vector<PathPoint>> paths(names.size());
  if (candidate) {
    const std::uint64_t n = sampler.remaining_samples();
    // The count is the larger of min(n, 9) and 30% of n, kept between 2 and 31. n = 20 gives 9, n
    // = 100 gives 30, n = 200 gives 31, and n = 1 gives 2.
    const std::uint64_t count =
        std::min<std::uint64_t>(std::max<std::uint64_t>(std::max<std::uint64_t>(std::min<std::uint64_t>(n, 9), n * 3 / 10), 2), 31);
    const std::vector<double> values = sweep_values(*candidate, count);
    std::vector<std::pair<double, std::vector<PathPoint>>> samples;
    for (std::size_t i : bisection_order(values.size())) {
      // Stopping early keeps the samples taken so far, spread out in bisection order.
      if (!sampler.gates_open()) break;
      SampleResult r = sampler.sample_solve(inputs_with_sample(context.inputs, *candidate, values[i]));
      if (!r.answer) continue;
      const std::vector<FigureOutput> outputs = figure_outputs(sampler.pack(), sampler.key(), *r.answer);
      std::vector<PathPoint> points;
      for (const std::string& name : names) points.push_back(root_in(outputs, name));
      samples.emplace_back(values[i], std::move(points));
    }
    // The samples were taken in bisection order, so sorting them by swept value makes each path
    // follow the input in increasing order.
    std::stable_sort(samples.begin(), samples.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [value, points] : samples)
      for (std::size_t k = 0; k < names.size(); ++k)
        if (points[k]) paths[k].push_back(points[k]);
  }
  bool circle = false;
  for (const FigureOutput& o : context.outputs)
    circle |= o.meaning.find("radius") != std::string::npos || o.name == "radius";

  std::vector<std::pair<double, double>> all;
  for (const auto& path : paths)
    for (const PathPoint& p : path) all.push_back(*p);
  for (const Root& r : base) all.emplace_back(r.re, r.im);
  const auto [x, y] = view_of(all, circle);

  std::string out;
  draw_axes(out, x, y, "Real part", "Imaginary part", context.answer_summary);
  // The paths are clipped to the plot rectangle so that sweep points far outside the view are cut
  // off.
  out += "<clipPath id=\"CLIPID\"><rect x=\"96\" y=\"44\" width=\"408\" height=\"234\"/></clipPath>"
         "<g clip-path=\"url(#CLIPID)\">";
  if (circle)
    out += "<circle class=\"qvp-c4\" stroke-dasharray=\"5 4\" cx=\"" + fixed1(x.position(0)) + "\" cy=\"" +
           fixed1(y.position(0)) + "\" r=\"" + fixed1(x.position(1) - x.position(0)) + "\"/>";
  for (std::size_t k = 0; k < paths.size(); ++k) {
    const std::string d = path_data(paths[k], x, y);
    if (!d.empty()) out += "<path class=\"" + shade_class("qvp-c", k) + "\" d=\"" + d + "\"/>";
  }
  out += "</g>";
  std::string labels;
  for (std::size_t i = 0; i < base.size(); ++i) {
    const double px = x.position(base[i].re), py = y.position(base[i].im);
    const std::string label = base[i].name + " = " + complex_text(base[i].re, base[i].im);
    // Each label is moved 16 units further down than the one before, so labels of nearby roots do
    // not sit on top of each other.
    out += "<circle class=\"qvp-m\" cx=\"" + fixed1(px) + "\" cy=\"" + fixed1(py) + "\" r=\"6\"/><text class=\"qvp-mt\" x=\"" +
           fixed1(px + 9) + "\" y=\"" + fixed1(py + 16.0 * static_cast<double>(i) - 8) + "\">" + escape_xml(label) +
           "</text>";
    labels += (i ? ", " : "") + label;
  }
  FigureContent content;
  content.body = std::move(out);
  content.title = "The roots in the complex plane";
  content.description = "Your inputs give " + labels + ".";
  if (candidate) {
    // With a sweep, the title and description name the swept input and its range.
    const auto [lo, hi] = sweep_range(*candidate);
    content.title += " as " + sweep_label(*candidate) + " varies";
    content.description += " The lines trace each root as " + sweep_label(*candidate) + " runs from " + fs4(lo) +
                           " to " + fs4(hi) + " (the other inputs as entered).";
  }
  if (circle) content.description += " Dashed: the unit circle.";
  return content;
}

}  // namespace qv::figures
