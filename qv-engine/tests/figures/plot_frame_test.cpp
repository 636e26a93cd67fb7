// The plotting kit and the chart writers: ticks, axes, paths, legends, bars
// and heat maps, byte for byte where the layout is fixed.
#include <gtest/gtest.h>

#include "figures/bar_chart.hpp"
#include "figures/heat_map.hpp"
#include "figures/multi_series_chart.hpp"
#include "figures/plot_frame.hpp"
#include "figure_test_support.hpp"

namespace qv::figures {
namespace {

std::vector<double> ticks(double lo, double hi, bool log = false) {
  // Ticks on an x-axis scale from lo to hi, linear unless log is set.
  return nice_ticks(AxisScale::x_axis(lo, hi, log));
}

TEST(NiceTicks, LinearAndLogarithmic) {
  // Steps of 0.2 add up to 0.6000000000000001 exactly as floating point gives it.
  EXPECT_EQ(ticks(0, 1), (std::vector<double>{0, 0.2, 0.4, 0.6000000000000001, 0.8, 1}));
  EXPECT_EQ(ticks(0, 100), (std::vector<double>{0, 20, 40, 60, 80, 100}));
  // Ticks stay inside the range, so -3..7 in steps of 2 runs from -2 to 6.
  EXPECT_EQ(ticks(-3, 7), (std::vector<double>{-2, 0, 2, 4, 6}));
  EXPECT_EQ(ticks(-0.3, 0.3).at(2), 0.0);  // a residue near zero is stored as 0
  // An equal or reversed range, or one with an infinite end, yields the low end alone.
  EXPECT_EQ(ticks(5, 5), (std::vector<double>{5}));
  EXPECT_EQ(ticks(5, 1), (std::vector<double>{5}));
  EXPECT_EQ(ticks(0, INFINITY), (std::vector<double>{0}));
  EXPECT_EQ(ticks(1, 1000, true), (std::vector<double>{1, 10, 100, 1000}));
  // Across twelve decades the ticks fall on every third power of ten.
  EXPECT_EQ(ticks(1e-6, 1e6, true), (std::vector<double>{1e-6, 1e-3, 1, 1e3, 1e6}));
  // 2..9 holds no power of ten, so the only tick is the geometric mean, sqrt(18) ≈ 4.243.
  const std::vector<double> mean = ticks(2, 9, true);
  ASSERT_EQ(mean.size(), 1u);
  EXPECT_NEAR(mean[0], std::sqrt(18.0), 1e-12);
}

// Labels keep 4 significant digits unless two different ticks of the axis
// would print alike; then the fewest digits above 4 that tell every two apart.
TEST(TickLabels, MoreDigitsOnlyWhereTwoTicksPrintAlike) {
  const struct {
    std::vector<double> ticks;
    std::vector<std::string> labels;
  } cases[] = {
      {{0, 0.2, 0.4, 0.6000000000000001, 0.8, 1}, {"0", "0.2", "0.4", "0.6", "0.8", "1"}},
      {{1e-6, 1e-3, 1, 1e3, 1e6}, {"1e-06", "0.001", "1", "1000", "1e+06"}},
      {{std::sqrt(18.0)}, {"4.243"}},
      {{}, {}},
      // 5 digits still print 1.00002 as 1
      {{0.99996, 0.99998, 1, 1.00002}, {"0.99996", "0.99998", "1", "1.00002"}},
      {{10000, 10001, 10002}, {"10000", "10001", "10002"}},
      {{-1.00002, -1.00001, -1}, {"-1.00002", "-1.00001", "-1"}},
      {{123450, 123460, 123470}, {"1.2345e+05", "1.2346e+05", "1.2347e+05"}},
      {{0.1, std::nextafter(0.1, 1.0)}, {"0.10000000000000001", "0.10000000000000002"}},
      // ticks of equal value cannot be told apart: left at 4 digits
      {{1e20, 1e20}, {"1e+20", "1e+20"}},
  };
  // The first tick is streamed on failure so that the failing case can be told apart.
  for (const auto& c : cases) EXPECT_EQ(tick_labels(c.ticks), c.labels) << (c.ticks.empty() ? 0.0 : c.ticks[0]);
}

TEST(DrawAxes, WritesGridFrameTitlesAndNote) {
  std::string out;
  // Only the x scale is given, along with the title "x" and the note "n<1".
  draw_axes(out, AxisScale::x_axis(0, 1), std::nullopt, "x", "", "n<1");
  // The first gridline is at tick 0, on the plot's left edge, and spans 44..278; its label is 20
  // below the plot.
  EXPECT_EQ(out.substr(0, 124),
            "<line class=\"qvp-g\" x1=\"96.0\" y1=\"44\" x2=\"96.0\" y2=\"278\"/><text class=\"qvp-t\" x=\"96.0\" "
            "y=\"298\" text-anchor=\"middle\">0</text>");
  EXPECT_NE(out.find("<rect class=\"qvp-f\" x=\"96\" y=\"44\" width=\"408\" height=\"234\"/>"), std::string::npos);
  EXPECT_NE(out.find("<text class=\"qvp-l\" x=\"300.0\" y=\"326\" text-anchor=\"middle\">x</text>"), std::string::npos);
  // No y scale or title means no rotated text.
  EXPECT_EQ(out.find("rotate(-90)"), std::string::npos);
  // "<" in the note is escaped.
  EXPECT_NE(out.find("<text class=\"qvp-mt\" x=\"96\" y=\"20\">n&lt;1</text>"), std::string::npos);

  std::string y;
  // The y title is 70 characters long.
  draw_axes(y, std::nullopt, AxisScale::y_axis(0, 1), "", std::string(59, 'a') + "   " + std::string(8, 'b'), "");
  // The y tick label is right-aligned 6 left of the plot and 5 below its gridline.
  EXPECT_NE(y.find("<line class=\"qvp-g\" x1=\"96\" y1=\"278.0\" x2=\"504\" y2=\"278.0\"/><text class=\"qvp-t\" "
                   "x=\"90\" y=\"283.0\" text-anchor=\"end\">0</text>"),
            std::string::npos);
  // The long title is cut to its first 31 characters plus "...".
  EXPECT_NE(y.find(">" + std::string(31, 'a') + "...</text>"), std::string::npos);
}

TEST(PathData, GapsAndJumpsAcrossZero) {
  const AxisScale x = AxisScale::x_axis(0, 10), y = AxisScale::y_axis(-10, 10);
  // A missing point breaks the line, so the next point starts with M again.
  EXPECT_EQ(path_data({std::pair{0.0, 0.0}, std::nullopt, std::pair{10.0, 10.0}}, x, y), "M96.0,161.0 M504.0,44.0");
  // 10 and -10 are 234 apart here: a second subpath starts.
  EXPECT_EQ(path_data({std::pair{0.0, 10.0}, std::pair{1.0, -10.0}}, x, y), "M96.0,44.0 M136.8,278.0");
  const AxisScale wide = AxisScale::y_axis(-20, 20);  // 117 apart: joined
  // At 1 on 0..10, x is 96 + 408 / 10 = 136.8.
  EXPECT_EQ(path_data({std::pair{0.0, 10.0}, std::pair{1.0, -10.0}}, x, wide), "M96.0,102.5 L136.8,219.5");
  // No points at all give an empty string, and a single point gives a lone M.
  EXPECT_EQ(path_data({std::nullopt, std::nullopt}, x, y), "");
  EXPECT_EQ(path_data({std::pair{5.0, 0.0}}, x, y), "M300.0,161.0");
}

TEST(WidenRange, DegenerateThenMargin) {
  // A zero-width range at 0 becomes -1..1, and at 5 it becomes ±10 %.
  EXPECT_EQ(widen_range(0, 0, false), (std::pair{-1.0, 1.0}));
  EXPECT_EQ(widen_range(5, 5, false), (std::pair{4.5, 5.5}));
  // The margin adds 6 % of the span to each side of 0..100.
  const auto [lo, hi] = widen_range(0, 100, true);
  EXPECT_DOUBLE_EQ(lo, -6);
  EXPECT_DOUBLE_EQ(hi, 106);
}

TEST(Legend, RightAlignedFromTheLastEntry) {
  std::string out;
  legend_swatches(out, {{"ab", "qvp-b"}, {"", "qvp-b2"}, {"c", "qvp-b3"}});
  // Written from the last entry leftward, with each label 16 right of its swatch. The entry with
  // an empty label is skipped.
  EXPECT_EQ(out,
            "<rect class=\"qvp-b3\" x=\"475.0\" y=\"28\" width=\"12\" height=\"10\"/><text class=\"qvp-lt\" "
            "x=\"491.0\" y=\"37\">c</text><rect class=\"qvp-b\" x=\"439.0\" y=\"28\" width=\"12\" height=\"10\"/>"
            "<text class=\"qvp-lt\" x=\"455.0\" y=\"37\">ab</text>");
}

TEST(HeatMap, CellsShadesAndTexts) {
  // Two rows and three columns of 69-pixel cells. Positive values take qvp-hp and negative ones
  // qvp-hn.
  const std::string body = heat_map_figure({{1, -2, 3}, {0, 4, -5}}, {"1", "2"}, {"1", "2", "3"}, "");
  EXPECT_NE(body.find("<rect class=\"qvp-hp\" x=\"202.0\" y=\"52.0\" width=\"69.0\" height=\"69.0\" "
                      "fill-opacity=\"0.28\"/><text class=\"qvp-ht\" x=\"237.0\" y=\"91.9\" text-anchor=\"middle\" "
                      "font-size=\"14\">1</text>"),
            std::string::npos);
  // The second cell starts 70 to the right of the first. The shade is 0.28 for 1 and 0.43 for -2.
  EXPECT_NE(body.find("class=\"qvp-hn\" x=\"272.0\" y=\"52.0\" width=\"69.0\" height=\"69.0\" fill-opacity=\"0.43\""),
            std::string::npos);
  // 0.90 and 0.12 are the far ends of the shades in this grid.
  EXPECT_NE(body.find("fill-opacity=\"0.90\""), std::string::npos);
  EXPECT_NE(body.find("fill-opacity=\"0.12\""), std::string::npos);
  // A grid holding a NaN and no labels still draws the frame.
  const std::string empty = heat_map_figure({{NAN, 2}}, {}, {}, "");
  EXPECT_NE(empty.find("<rect class=\"qvp-f\""), std::string::npos);
  // Ragged rows, an empty row and a non-number are each refused.
  EXPECT_FALSE(matrix_from_json(engine_test::parse_json("[[1, 2], [3]]")));
  EXPECT_FALSE(matrix_from_json(engine_test::parse_json("[[]]")));
  EXPECT_FALSE(matrix_from_json(engine_test::parse_json("[[1, \"a\"]]")));
}

TEST(BarChart, WidthsLabelsAndHighlights) {
  // Five bars of width 59; index 2, the third bar, is highlighted.
  const std::string five = single_series_bars({"a", "b", "c", "d", "e"}, {1.0, 2.0, 3.0, 4.0, 5.0}, 2, "", "", "");
  EXPECT_NE(five.find("width=\"59.0\""), std::string::npos);
  EXPECT_NE(five.find("<rect class=\"qvp-b\" x=\"270.0\""), std::string::npos);  // the third, highlighted
  EXPECT_NE(five.find("text-anchor=\"middle\">5</text>"), std::string::npos);
  // No categories give an empty body.
  EXPECT_EQ(bar_chart({}, {}, {}, "", "", ""), "");
  const std::string negative = single_series_bars({"a", "b"}, {-1.0, 2.0}, std::nullopt, "", "", "");
  EXPECT_NE(negative.find("text-anchor=\"middle\">-1</text>"), std::string::npos);
  std::vector<std::string> twenty(20, "category");
  std::vector<std::optional<double>> values(20, 1.0);
  // Twenty bars get no value labels, and each category is cut to "cat...".
  const std::string many = single_series_bars(twenty, values, std::nullopt, "", "", "");
  EXPECT_EQ(many.find("qvp-bt"), std::string::npos);
  EXPECT_NE(many.find(">cat...</text>"), std::string::npos);
}

TEST(MultiSeriesChart, SeriesClassesDotsAndLegend) {
  ChartSeries a{"a", {}}, b{"b", {}};
  for (int k = 0; k < 13; ++k) {
    a.points.emplace_back(std::pair{double(k), double(k)});
    b.points.emplace_back(std::pair{double(k), double(2 * k)});
  }
  // Two series of 13 points each.
  const std::string body = multi_series_chart({a, b}, {}, 0, 12, "x", "y", std::nullopt, "", false, false);
  EXPECT_NE(body.find("<path class=\"qvp-c\""), std::string::npos);
  EXPECT_NE(body.find("<path class=\"qvp-c2\""), std::string::npos);
  // At 13 points a series is drawn as a line without dots.
  EXPECT_EQ(body.find("<circle"), std::string::npos);  // 13 points: lines only
  EXPECT_NE(body.find("clip-path=\"url(#CLIPID)\""), std::string::npos);
  EXPECT_LT(body.find(">b</text>"), body.find(">a</text>"));  // legend written from the last entry

  const std::string empty = multi_series_chart({}, {}, 0, 1, "", "", std::nullopt, "", false, false);
  // An empty chart has no clip path.
  EXPECT_EQ(empty.find("clipPath"), std::string::npos);
}

TEST(MultiSeriesChart, BandsAndMarker) {
  // The labels run A, A, B, none, A, which makes three bands: A over 0..1, B at 2 and A at 4. The
  // two legend swatches follow the order the labels first appear.
  std::vector<XBand> bands = {{0, "A"}, {1, "A"}, {2, "B"}, {3, std::nullopt}, {4, "A"}};
  const std::string body = multi_series_chart({}, bands, 0, 4, "", "", std::nullopt, "", false, false);
  EXPECT_EQ(std::count_if(bands.begin(), bands.end(), [](const XBand&) { return true; }), 5);
  std::size_t rects = 0;
  for (std::size_t at = body.find("<rect class=\"qvp-s"); at != std::string::npos; at = body.find("<rect class=\"qvp-s", at + 1)) ++rects;
  EXPECT_EQ(rects, 5u);  // three bands and two legend swatches
  EXPECT_LT(body.find(">A</text>"), body.find(">B</text>"));

  ChartSeries s{"s", {std::pair{0.0, 0.0}, std::pair{10.0, 10.0}}};
  // The marked point is at the right end and carries a 30-character label.
  const std::string marked = multi_series_chart({s}, {}, 0, 10, "", "", HighlightedPoint{10, 10, std::string(30, 'm')},
                                                "", false, false);
  // Near the right edge the marker's label is anchored at its end.
  EXPECT_NE(marked.find("text-anchor=\"end\""), std::string::npos);
}

}  // namespace
}  // namespace qv::figures
