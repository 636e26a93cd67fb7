// The line plot drawn alone, for a candidate set by hand: the refinement
// pass, when shading is on, and the y-axis label.
#include <gtest/gtest.h>

#include "figure_kinds_pack.hpp"
#include "figures/line_plot.hpp"

namespace qv::figures {
namespace {

using figure_test::text_input;

// x entered as 1, plain: 41 points run from 0.25 to 1.75 in steps of 0.0375.
SweepCandidate x_candidate(std::vector<OutputRef> series, std::optional<std::string> display = std::nullopt) {
  SweepCandidate c;
  c.name = "x";
  c.label = "a number";
  c.value = 1;
  c.series = std::move(series);
  c.display_output = std::move(display);
  return c;
}

class LinePlot : public ::testing::Test, protected figure_test::KindRequest {
 protected:
  std::optional<FigureContent> plot(const SweepCandidate& c) { return line_plot_figure(*sampler, context, c, 41); }
};

// f_window answers only within w of 1. With w = 0.05 the spread answers at
// 0.9625, 1 and 1.0375 (3 of 41); a refinement between 0.925 and 1.075 in
// 25 parts adds the 16 of its 24 values that lie within 0.05 of 1, when at
// least 8 samples remain (59 of 100 do, 7 of 48 do not). With w = 0.4, 21 of
// 41 answer: not fewer than half, so there is no refinement.
TEST_F(LinePlot, OneRefinementPassWhenFewSamplesAnswer) {
  const struct {
    const char* w;
    std::uint64_t budget;
    const char* solutions;
    std::uint64_t taken;
  } cases[] = {
      {"0.05", 100, "(19 solutions)", 1 + 40 + 24},
      {"0.05", 48, "(3 solutions)", 1 + 40},
      {"0.4", 100, "(21 solutions)", 1 + 40},
  };
  for (const auto& c : cases) {
    start("f_window", {text_input("x", "1"), text_input("w", c.w)}, c.budget);
    const std::optional<FigureContent> figure = plot(x_candidate({OutputRef::whole("y")}));
    ASSERT_TRUE(figure) << c.w << " " << c.budget;
    EXPECT_NE(figure->description.find(c.solutions), std::string::npos) << figure->description;
    EXPECT_EQ(sampler->taken(), c.taken) << c.w << " " << c.budget;
  }
}

// f_bands: a constant and the band of x over k equal bands of the range.
// Shading needs 2 to 4 distinct texts; a flat plot without it is no figure.
TEST_F(LinePlot, ShadingTakesTwoToFourDistinctTexts) {
  const struct {
    const char* k;
    bool drawn;
  } cases[] = {{"1", false}, {"2", true}, {"4", true}, {"5", false}, {"6", false}};
  for (const auto& c : cases) {
    start("f_bands", {text_input("x", "1"), text_input("k", c.k)});
    EXPECT_EQ(plot(x_candidate({OutputRef::whole("y")}, "band")).has_value(), c.drawn) << c.k;
  }
  start("f_bands", {text_input("x", "1"), text_input("k", "3")});
  const std::optional<FigureContent> figure = plot(x_candidate({OutputRef::whole("y")}, "band"));
  ASSERT_TRUE(figure);
  EXPECT_EQ(figure->title, "Band of x as a number varies");
  EXPECT_EQ(figure->description,
            "Band of x as x runs from 0.25 to 1.75, every other input as you entered it (41 solutions). Shaded by band "
            "of x: b0, b1, b2.");
  EXPECT_EQ(figure->body.find("class=\"qvp-c\""), std::string::npos);  // a flat value draws no line
}

std::string y_label_of(const std::string& body) {
  const std::string open = "rotate(-90)\" text-anchor=\"middle\">";
  const std::size_t at = body.find(open);
  if (at == std::string::npos) return "(none)";
  const std::size_t from = at + open.size();
  return body.substr(from, body.find("</text>", from) - from);
}

// A label of 35 characters or more, its unit suffix included, gives way to
// the output's name with its unit; several series are titled "Value".
TEST_F(LinePlot, TheYAxisLabel) {
  const struct {
    std::size_t meaning;
    const char* unit;
    std::string label;
  } single[] = {
      {34, "", "A" + std::string(33, 'a')},
      {35, "", "y"},
      {29, "yr", "A" + std::string(28, 'a') + " (yr)"},
      {30, "yr", "y (yr)"},
      {35, "1", "y"},
  };
  for (const auto& c : single) {
    start("f_window", {text_input("x", "1"), text_input("w", "0.5")});
    context.outputs.front().meaning = std::string(c.meaning, 'a');
    context.outputs.front().unit = c.unit;
    const std::optional<FigureContent> figure = plot(x_candidate({OutputRef::whole("y")}));
    ASSERT_TRUE(figure) << c.meaning;
    EXPECT_EQ(y_label_of(figure->body), c.label) << c.meaning << " " << c.unit;
  }
  const struct {
    const char* unit;
    const char* label;
  } several[] = {{"1", "Value"}, {"", "Value"}, {"yr", "Value (yr)"}};
  for (const auto& c : several) {
    start("f_twins", {text_input("x", "1")});
    context.outputs[1].unit = c.unit;
    const std::optional<FigureContent> figure = plot(x_candidate({OutputRef::whole("b"), OutputRef::whole("c")}));
    ASSERT_TRUE(figure) << c.unit;
    EXPECT_EQ(y_label_of(figure->body), c.label) << c.unit;
  }
}

}  // namespace
}  // namespace qv::figures
