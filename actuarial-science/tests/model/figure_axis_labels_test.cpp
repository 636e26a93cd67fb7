// The tick labels of the procedures' figures: where the 4 digits of a label
// would print two ticks of one axis alike, the labels take the digits that
// tell them apart; every other axis keeps its 4-digit labels.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <variant>
#include <vector>

#include "json/json.hpp"
#include "lib/engine_figures.hpp"
#include "model/model.hpp"

namespace qv::act {
namespace {

// The SVG of the figure with this title, drawn with a clock that stands
// still, so that every sample the budget allows is taken.
std::string figure_svg(const std::string& request, const std::string& title) {
  figures::SamplerHooks hooks = figures::SamplerHooks::thread_defaults();
  hooks.now_us = [] { return std::uint64_t{0}; };
  auto parsed = json_parse(engine_figures(model_accessor().pack, request, hooks));
  const JsonValue* figures = std::get_if<JsonValue>(&parsed);
  if (figures == nullptr || !figures->is_array()) return "";
  for (const JsonValue& figure : figures->as_array())
    if (const JsonValue* t = figure.find("title"); t && t->is_string() && t->as_string() == title)
      return figure.find("svg")->as_string();
  return "";
}

// The y axis's labels stand at x 90, anchored at their end; the x axis's at
// y 298, centred.
std::vector<std::string> axis_labels(const std::string& svg, char axis) {
  static const std::regex y_label(R"re(<text class="qvp-t" x="90" y="[^"]*" text-anchor="end">([^<]*)</text>)re");
  static const std::regex x_label(R"re(<text class="qvp-t" x="[^"]*" y="298" text-anchor="middle">([^<]*)</text>)re");
  std::vector<std::string> labels;
  const std::regex& label = axis == 'y' ? y_label : x_label;
  for (std::sregex_iterator it(svg.begin(), svg.end(), label), end; it != end; ++it) labels.push_back((*it)[1]);
  return labels;
}

TEST(FigureAxisLabels, TicksThatPrintAlikeTakeMoreDigits) {
  const std::string panjer =
      R"({"key": "act_panjer_poisson", "inputs": {"f": "[0, 0.5, 0.3, 0.2]", "lam": "2", "smax": "30"}})";
  const struct {
    std::string request, title;
    char axis;
    std::vector<std::string> labels;
  } cases[] = {
      // "1, 1, 1, 1" with 4 digits
      {panjer, "P(S <= smax) as poisson mean number of claims lambda varies", 'y',
       {"0.9999994", "0.9999996", "0.9999998", "1"}},
      {panjer, "P(S <= smax) as poisson mean number of claims lambda varies", 'x',
       {"0.5", "1", "1.5", "2", "2.5", "3", "3.5"}},
      {panjer, "P(S <= smax) as largest aggregate amount wanted varies", 'y', {"0.998", "0.9985", "0.999", "0.9995", "1"}},
      {panjer, "The computed P(S = s) for s = 0..smax", 'y', {"1e-08", "1e-06", "0.0001", "0.01"}},
  };
  for (const auto& c : cases) {
    const std::string svg = figure_svg(c.request, c.title);
    ASSERT_FALSE(svg.empty()) << c.title;
    EXPECT_EQ(axis_labels(svg, c.axis), c.labels) << c.title << " " << c.axis;
  }
}

}  // namespace
}  // namespace qv::act
