// The plane figure on hand-made answers: points of a two-column matrix with
// their colours, squares, stars and separating line, and vectors drawn from
// the origin.
#include <gtest/gtest.h>

#include "figure_kinds_pack.hpp"
#include "figures/equal_scale_window.hpp"
#include "figures/figure_kinds.hpp"
#include "figures/plane_items.hpp"

namespace qv::figures {
namespace {

using figure_test::text_input;
using figure_test::contains;
using figure_test::J;

// Searching resumes one past each hit, so overlapping matches count too.
std::size_t count(const std::string& haystack, const std::string& needle) {
  std::size_t n = 0;
  for (std::size_t at = haystack.find(needle); at != std::string::npos; at = haystack.find(needle, at + 1)) ++n;
  return n;
}

// Kept apart from plane so that tests can pass the context to same_unit or swap its specs before
// calling plane_points_figure.
FigureContext plane_context(const std::vector<NamedInput>& inputs, std::vector<FigureOutput> outputs) {
  FigureContext context;
  context.input_specs = figure_input_specs(figure_test::kinds_pack(), "k_plane");
  context.inputs = inputs;
  context.outputs = std::move(outputs);
  context.answer_summary = "s = 1";
  return context;
}

std::optional<FigureContent> plane(const std::vector<NamedInput>& inputs, std::vector<FigureOutput> outputs = {}) {
  // The same XML check as the network helper runs on every figure produced.
  std::optional<FigureContent> content = plane_points_figure(plane_context(inputs, std::move(outputs)));
  if (content) {
    EXPECT_EQ(figure_test::xml_problem("<svg>" + content->body + "</svg>"), "");
  }
  return content;
}

// "0 0; 1 0; 2 0; ..." with n rows.
std::string rows_text(int n) {
  // Row i is (i % 7, i / 7): a grid seven wide, so no two rows coincide. rows_text(10) ends "6 0;
  // 0 1; 1 1; 2 1".
  std::string text;
  for (int i = 0; i < n; ++i) {
    if (i) text += "; ";
    text += std::to_string(i % 7);
    text += ' ';
    text += std::to_string(i / 7);
  }
  return text;
}

TEST(EqualScaleWindow, OneScaleBothWaysCentredInThePlot) {
  const DataWindow w = equal_scale_window({{0, 0}, {1, 0}, {0, 1}});
  // The data span of 1 becomes 1.16 up, and across it is scaled by 408 / 234, the plot's width
  // over height. That gives one pixel length per unit both ways: 234 / 1.16 ≈ 201.7.
  EXPECT_NEAR(w.x_high - w.x_low, 1.16 * 408 / 234, 1e-12);
  EXPECT_NEAR(w.y_high - w.y_low, 1.16, 1e-12);
  const auto [x, y] = w.pixel(0.5, 0.5);
  EXPECT_DOUBLE_EQ(x, 300);
  // The middle of the data maps to the middle of the plot, which is 96 + 204 across and 44 + 117
  // down.
  EXPECT_DOUBLE_EQ(y, 161);
  // One point: a span of 1e-300 around it, which at 5 vanishes and is then
  // widened by 10 % of the low end; the point stands in the middle.
  const DataWindow one = equal_scale_window({{0, 5}});
  // That is 5 ± 0.5.
  EXPECT_DOUBLE_EQ(one.y_low, 4.5);
  EXPECT_DOUBLE_EQ(one.y_high, 5.5);
  EXPECT_EQ(one.pixel(0, 5), (std::pair{300.0, 161.0}));
  const DataWindow with_nan = equal_scale_window({{0, 0}, {NAN, 1}, {1, NAN}});
  // The span is still 1.16, so the y values 0 and 1 both count. Only the NaN coordinate drops out,
  // not its whole point.
  EXPECT_NEAR(with_nan.y_high - with_nan.y_low, 1.16, 1e-12);
}

TEST(SameUnit, AnswerAndInputUnits) {
  const FigureContext context = plane_context({}, {{"v", "m", "", J("[1, 2]")}});
  // A true fourth field looks the name up among the outputs; false looks it up among the input
  // specs.
  EXPECT_TRUE(same_unit(context, "m", {"v", 1, 2, true}));
  EXPECT_TRUE(same_unit(context, "m", {"q", 1, 2, false}));      // declared as a length
  EXPECT_FALSE(same_unit(context, "m", {"u", 1, 2, false}));     // a speed
  EXPECT_TRUE(same_unit(context, "", {"missing", 1, 2, true}));  // no such output: no unit
  EXPECT_TRUE(same_unit(context, "", {"w", 1, 2, false}));       // a plain number
}

TEST(PlanePoints, RowsOfAMatrixAsPoints) {
  const std::optional<FigureContent> c = plane({text_input("X", "0 0; 4 0; 0 4; 4 4")});
  ASSERT_TRUE(c);
  EXPECT_EQ(c->title, "The points of X in the plane");
  EXPECT_EQ(c->description, "The 4 rows of X as points (first column across, second up).");
  EXPECT_TRUE(contains(c->body, ">First column</text>") && contains(c->body, ">Second column</text>"));
  // Points are drawn in a group clipped to the plot rectangle, which starts at (96, 44) and
  // measures 408 by 234.
  EXPECT_TRUE(contains(c->body, "<clipPath id=\"CLIPID\"><rect x=\"96\" y=\"44\" width=\"408\" height=\"234\"/>"
                                "</clipPath><g clip-path=\"url(#CLIPID)\"><circle class=\"qvp-d\""));
  // One dot of radius 5 for each of the four rows.
  EXPECT_EQ(count(c->body, "r=\"5\"/>"), 4u);
  EXPECT_TRUE(contains(c->body, "</g>"));
  EXPECT_FALSE(contains(c->body, "qvp-lt"));  // no legend without colours
}

TEST(PlanePoints, HowManyRowsMakeThePoints) {
  EXPECT_TRUE(plane({text_input("X", rows_text(3))}));
  EXPECT_TRUE(plane({text_input("X", rows_text(400))}));
  // Too few or too many rows: vectors mode, which has nothing to draw here.
  EXPECT_FALSE(plane({text_input("X", rows_text(2))}));
  EXPECT_FALSE(plane({text_input("X", rows_text(401))}));
  EXPECT_FALSE(plane({text_input("X", "1 2 3; 4 5 6; 7 8 9")}));
}

TEST(PlanePoints, TheFirstQualifyingMatrixGivesThePointsOthersSquares) {
  // The first matrix within the row range gives the points. Y's 50 rows after X's 10 make no
  // squares, but 10 after 50 do.
  const std::optional<FigureContent> small_first = plane({text_input("X", rows_text(10)), text_input("Y", rows_text(50))});
  ASSERT_TRUE(small_first);
  EXPECT_EQ(small_first->description, "The 10 rows of X as points (first column across, second up).");
  const std::optional<FigureContent> large_first = plane({text_input("X", rows_text(50)), text_input("Y", rows_text(10))});
  ASSERT_TRUE(large_first);
  EXPECT_EQ(large_first->description,
            "The 50 rows of X as points (first column across, second up). Squares: Y (10 points).");
  // Each square is 12 by 12, one per row of Y.
  EXPECT_EQ(count(large_first->body, "width=\"12\" height=\"12\"/>"), 10u);
  // A computed two-column matrix is a square set too, listed first.
  const std::optional<FigureContent> computed =
      plane({text_input("X", rows_text(50)), text_input("Y", rows_text(2))}, {{"centres", "", "", J("[[1, 1]]")}});
  ASSERT_TRUE(computed);
  EXPECT_TRUE(contains(computed->description, ". Squares: centres (1 points). Squares: Y (2 points)."));
}

TEST(PlanePoints, AnEdgesInputLeavesTheFigureToTheNetwork) {
  // With an E input neither mode draws, whether points or vectors are on offer.
  EXPECT_FALSE(plane({text_input("X", rows_text(5)), text_input("E", "A-B")}));
  EXPECT_FALSE(plane({text_input("q", "1, 2"), text_input("E", "A-B")}, {{"v", "m", "", J("[1, 2]")}}));
}

TEST(PlanePoints, ColoursFromTheAnswerOrAnInput) {
  const std::optional<FigureContent> four = plane(
      {text_input("X", rows_text(5))}, {{"cluster", "", "", J(R"(["a", "b", 3, "a", 0.5])")}});
  ASSERT_TRUE(four);
  EXPECT_EQ(four->description, "The 5 rows of X as points (first column across, second up), coloured by cluster.");
  EXPECT_EQ(count(four->body, "<rect class=\"qvp-d"), 4u);  // four legend swatches
  EXPECT_TRUE(contains(four->body, ">cluster 0.5</text>") && contains(four->body, ">cluster 3</text>"));
  EXPECT_EQ(count(four->body, "<circle class=\"qvp-d\""), 2u);
  const std::optional<FigureContent> five = plane(
      {text_input("X", rows_text(5))}, {{"cluster", "", "", J(R"(["a", "b", "c", "d", "e"])")}});
  ASSERT_TRUE(five);
  EXPECT_EQ(count(five->body, "<circle class=\"qvp-d\""), 2u);  // the fifth label shades like the first
  // Five labels draw no legend.
  EXPECT_FALSE(contains(five->body, "qvp-lt"));
  // A list input with one entry per row colours the points just as an answer does.
  const std::optional<FigureContent> from_input = plane({text_input("X", rows_text(3)), text_input("cls", "1, 2, 1")});
  ASSERT_TRUE(from_input);
  EXPECT_TRUE(contains(from_input->description, ", coloured by cls."));
  EXPECT_TRUE(contains(from_input->body, ">cls 1</text>") && contains(from_input->body, ">cls 2</text>"));
  // A list of another length colours nothing.
  const std::optional<FigureContent> other = plane({text_input("X", rows_text(3))}, {{"cluster", "", "", J("[1, 2]")}});
  ASSERT_TRUE(other);
  EXPECT_FALSE(contains(other->description, "coloured"));
}

TEST(PlanePoints, SeparatingLineWherewxPlusBIsZero) {
  const std::optional<FigureContent> vertical =
      plane({text_input("X", "0 0; 4 0; 0 4; 4 4"), text_input("w", "2, 0"), text_input("b", "-4")});
  ASSERT_TRUE(vertical);
  EXPECT_TRUE(contains(vertical->body, "<line class=\"qvp-c4\" stroke-dasharray=\"6 4\" x1=\"300.0\" y1=\"278.0\" "
                                       "x2=\"300.0\" y2=\"44.0\"/>"));
  EXPECT_TRUE(vertical->description.ends_with(" Line: where w.x + b = 0."));
  const std::optional<FigureContent> sloped =
      plane({text_input("X", "0 0; 4 0; 0 4; 4 4"), text_input("w", "1, 1"), text_input("b", "-4 m")});
  ASSERT_TRUE(sloped);
  EXPECT_TRUE(contains(sloped->body, "stroke-dasharray"));
  // No line comes from a zero w, a b with no number, a missing b, or a missing w.
  const std::vector<std::vector<NamedInput>> no_line = {
      {text_input("X", rows_text(4)), text_input("w", "0, 0"), text_input("b", "-4")},
      {text_input("X", rows_text(4)), text_input("w", "1, 0"), text_input("b", "about 3")},
      {text_input("X", rows_text(4)), text_input("w", "1, 0")},
      {text_input("X", rows_text(4)), text_input("b", "1")},
  };
  for (const auto& inputs : no_line) {
    const std::optional<FigureContent> c = plane(inputs);
    ASSERT_TRUE(c);
    EXPECT_FALSE(contains(c->body, "stroke-dasharray"));
    EXPECT_FALSE(contains(c->description, "Line:"));
  }
}

TEST(PlanePoints, InputVectorsOtherThanWAreStars) {
  const std::optional<FigureContent> c =
      plane({text_input("X", rows_text(4)), text_input("w", "1, 1"), text_input("q", "1.5, 2")});
  ASSERT_TRUE(c);
  EXPECT_TRUE(c->description.ends_with(". Star: q = (1.5, 2)."));
  EXPECT_EQ(count(c->body, "<path class=\"qvp-m\""), 1u);
}

TEST(PlaneVectors, InputAndAnswerVectorsFromTheOrigin) {
  // With no two-column matrix the figure draws vectors. The window covers the origin, (2, 0) and
  // (0, 2), a span of 2, so 2 units take 201.8 pixels.
  const std::optional<FigureContent> c = plane({text_input("q", "2, 0")}, {{"v", "m", "", J("[0, 2]")}});
  ASSERT_TRUE(c);
  EXPECT_EQ(c->title, "The vectors in the plane");
  EXPECT_EQ(c->description, "Each vector drawn from the origin: q = (2, 0), v = (0, 2) (answers drawn bold).");
  EXPECT_TRUE(contains(c->body, ">First entry</text>") && contains(c->body, ">Second entry</text>"));
  // The input vector uses classes qvp-c4 and qvp-d4 and the answer uses qvp-c2 and qvp-d2. Each
  // label sits 7 right of and 7 above its tip.
  EXPECT_TRUE(contains(c->body, "<line class=\"qvp-c4\" x1=\"199.1\" y1=\"261.9\" x2=\"400.9\" y2=\"261.9\"/>"
                                "<circle class=\"qvp-d4\" cx=\"400.9\" cy=\"261.9\" r=\"4.5\"/>"
                                "<text class=\"qvp-bt\" x=\"407.9\" y=\"254.9\">q (2, 0)</text>"
                                "<line class=\"qvp-c2\" x1=\"199.1\" y1=\"261.9\" x2=\"199.1\" y2=\"60.1\"/>"
                                "<circle class=\"qvp-d2\" cx=\"199.1\" cy=\"60.1\" r=\"4.5\"/>"
                                "<text class=\"qvp-bt\" x=\"206.1\" y=\"53.1\">v (0, 2)</text>"));
  // Vectors are not clipped.
  EXPECT_FALSE(contains(c->body, "clipPath"));
}

TEST(PlaneVectors, AnAnswerVectorAndAnotherAreNeeded) {
  // A lone answer vector gives no figure, and neither do two input vectors with only a number as
  // the answer.
  EXPECT_FALSE(plane({}, {{"v", "m", "", J("[1, 2]")}}));
  EXPECT_FALSE(plane({text_input("q", "1, 2"), text_input("r", "3, 4")}, {{"s", "", "", J("1")}}));
  // The only answer vector is zero: not drawn, and so no figure.
  EXPECT_FALSE(plane({text_input("q", "1, 2"), text_input("r", "3, 4")}, {{"v", "m", "", J("[0, 0]")}}));
  const std::optional<FigureContent> zero =
      plane({text_input("q", "1, 2")}, {{"v", "m", "", J("[0, 0]")}, {"v2", "m", "", J("[3, 1]")}});
  ASSERT_TRUE(zero);
  EXPECT_EQ(zero->description,
            "Each vector drawn from the origin: q = (1, 2), v2 = (3, 1) (answers drawn bold). Zero (not drawn): v.");
}

TEST(PlaneVectors, OnlyVectorsInTheAnswersUnit) {
  const std::optional<FigureContent> c =
      plane({text_input("q", "1, 2"), text_input("u", "5, 5")}, {{"v", "m", "", J("[2, 1]")}});
  ASSERT_TRUE(c);
  // u is in another unit than the answer's m, as same_unit showed, so it is left out.
  EXPECT_EQ(c->description, "Each vector drawn from the origin: q = (1, 2), v = (2, 1) (answers drawn bold).");
  // Once u is dropped, v has no other vector beside it, so there is no figure.
  EXPECT_FALSE(plane({text_input("u", "5, 5")}, {{"v", "m", "", J("[2, 1]")}}));
}

TEST(PlaneVectors, AtMostFiveAreDrawn) {
  FigureContext context = plane_context({}, {{"v", "m", "", J("[1, 1]")}});
  // Cleared so that only the five vector specs below are declared, each as a length in m.
  context.input_specs.clear();
  for (int k = 1; k <= 5; ++k) {
    const std::string name = "p" + std::to_string(k);
    FigureInputSpec spec;
    spec.symbol = name;
    spec.type = InputType::Vector;
    spec.unit = "m";
    spec.declaration = InputSpec{name, "length", "", true, InputType::Vector, "vector", {}, {}, {}, {}, {}};
    context.input_specs.push_back(spec);
    context.inputs.push_back(text_input(name, std::to_string(k) + ", -1"));
  }
  const std::optional<FigureContent> c = plane_points_figure(context);
  ASSERT_TRUE(c);
  // Five input vectors fill the limit, and the answer v appears in neither the body nor the
  // description.
  EXPECT_EQ(count(c->body, "<line class=\"qvp-c4\""), 5u);
  EXPECT_FALSE(contains(c->body, "qvp-c\"") || contains(c->body, "qvp-d\""));
  EXPECT_FALSE(contains(c->description, "v = "));
}

TEST(PlaneVectors, TheOriginIsAlwaysInsideTheWindow) {
  // Every vector points far into the first quadrant, away from the origin.
  const std::optional<FigureContent> c = plane({text_input("q", "50, 60")}, {{"v", "m", "", J("[70, 65]")}});
  ASSERT_TRUE(c);
  const std::size_t at = c->body.find("<line class=\"qvp-c4\" x1=\"");
  ASSERT_NE(at, std::string::npos);
  // The first input vector's line starts at the origin, so its x1 and y1 give the origin's pixel;
  // stod reads the number after the quote.
  const double ox = std::stod(c->body.substr(c->body.find("x1=\"", at) + 4));
  const double oy = std::stod(c->body.substr(c->body.find("y1=\"", at) + 4));
  // The bounds are the plot rectangle's edges.
  EXPECT_TRUE(ox >= 96 && ox <= 504 && oy >= 44 && oy <= 278) << ox << ", " << oy;
}

}  // namespace
}  // namespace qv::figures
