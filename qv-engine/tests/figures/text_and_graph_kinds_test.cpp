// The truth-table, genotype, network and plane figures through the figure
// builder, and their documents under inputs and answers that no one means to
// give: markup characters, invalid bytes, huge numbers and long lists.
#include <gtest/gtest.h>

#include "figure_kinds_pack.hpp"
#include "figures/draw_figures.hpp"
#include "figures/figure_kinds.hpp"

namespace qv::figures {
namespace {

using figure_test::text_input;
using figure_test::J;

// Draws through the whole builder and requires every returned SVG to parse as XML, tagging any
// failure with the figure's slug.
class TextAndGraphKinds : public ::testing::Test {
 protected:
  std::vector<Figure> draw(const std::string& key, const std::vector<NamedInput>& inputs) {
    std::vector<Figure> figures =
        draw_figures(pack, key, inputs, std::nullopt, std::nullopt, std::nullopt, std::nullopt, clock.hooks());
    for (const Figure& f : figures) EXPECT_EQ(figure_test::xml_problem(f.svg), "") << f.slug;
    return figures;
  }

  // gtest builds a new fixture for each test, so each test gets its own pack and clock.
  Pack pack = figure_test::kinds_pack();
  figure_test::ManualClock clock;
};

// Returns the first figure whose title matches in full, or null, so an ASSERT_TRUE on the result
// checks that the figure was drawn.
const Figure* titled_exactly(const std::vector<Figure>& figures, const std::string& title) {
  for (const Figure& f : figures)
    if (f.title == title) return &f;
  return nullptr;
}

// One input set per kind, checking the title and caption the builder gives each.
TEST_F(TextAndGraphKinds, EachKindIsFramedByTheBuilder) {
  const std::vector<Figure> truth = draw("k_sat", {text_input("f", "a and not b"), text_input("g", "b or c")});
  const Figure* table = titled_exactly(truth, "Truth table of f and g over a, b, c");
  ASSERT_TRUE(table);
  EXPECT_TRUE(table->caption.ends_with("Ringed: model (a = 1, b = 0, c = 1). Your inputs: f = a and not b, "
                                       "g = b or c."));

  const std::vector<Figure> genes = draw("k_genes", {text_input("mother", "Aa"), text_input("father", "Aa")});
  EXPECT_TRUE(titled_exactly(genes, "Chance of the dominant look for each genotype of each gene of father"));
  EXPECT_TRUE(titled_exactly(genes, "Chance of the dominant look for every genotype of the first gene of mother and father"));

  const std::vector<Figure> graph = draw("k_graph", {text_input("E", "A-B 2, B-C 3"), text_input("start", "A")});
  const Figure* network = titled_exactly(graph, "The network of E (3 nodes, 2 edges)");
  ASSERT_TRUE(network);
  EXPECT_EQ(network->caption,
            "The 2 edges as given (weights written on them), drawn with the nodes on a circle. Ringed: nodes named in "
            "the inputs (A). Your inputs: E = A-B 2, B-C 3, start = A.");

  const std::vector<Figure> plane = draw("k_plane", {text_input("X", "0 0; 1 1; 2 0"), text_input("q", "1, 2")});
  const Figure* points = titled_exactly(plane, "The points of X in the plane");
  ASSERT_TRUE(points);
  // The clip path takes the figure's own id.
  EXPECT_EQ(points->svg.find("CLIPID"), std::string::npos);
}

TEST_F(TextAndGraphKinds, OddInputTextsStillGiveWellFormedFigures) {
  // The length is passed so all 11 bytes are kept: a control byte, the characters XML escapes, and
  // high bytes ending inside a multi-byte sequence.
  const std::string odd("\x01<&\"'>\xEF\xBF\xBE\xFF\xC3", 11);
  // 5000 markup characters test length as well as escaping.
  const std::string long_text(5000, '<');
  draw("k_flags", {text_input("flags", "a = 1, b = 0"), text_input("note", odd)});
  draw("k_flags", {text_input("flags", odd)});
  draw("k_flags", {text_input("flags", long_text)});
  draw("k_sat", {text_input("f", odd + " and x")});
  draw("k_sat", {text_input("f", "a and b"), text_input("g", long_text)});
  draw("k_genes", {text_input("mother", "Aa"), text_input("father", odd)});
  // Eight genes on each side, with the letters of father's pairs in mixed order and case.
  draw("k_genes", {text_input("mother", "AaBbCcDdEeFfGgHh"), text_input("father", "aABbccDDeEFfgGHh")});
  draw("k_graph", {text_input("E", "<a>-&b 1e308, &b-c\"d -1e308")});
  // These positions lie 2e308 apart on each axis, more than the largest double, so a span taken
  // between them overflows to infinity.
  draw("k_graph", {text_input("E", "0-1 1, 1-2 1"), text_input("pos", "1e308 -1e308; -1e308 1e308; 0 0")});
  // Positions near the smallest normal double, with edges given without weights.
  draw("k_graph", {text_input("E", "0-1, 1-2"), text_input("pos", "1e-308 0; 0 1e-308; 0 0")});
  draw("k_plane", {text_input("X", "1e308 1e308; -1e308 -1e308; 0 0"), text_input("w", "1e308, 1e-308"),
                   text_input("b", "1e308"), text_input("q", "-1e308, 1e308")});
  // A query point with no point set at all.
  draw("k_plane", {text_input("q", "1e308, -1e308")});
  std::string many_rows;
  // 100000 rows over 97 distinct x values, used both as points and as classes.
  for (int k = 0; k < 100000; ++k) {
    if (k) many_rows += "; ";
    many_rows += std::to_string(k % 97);
    many_rows += " 1";
  }
  draw("k_plane", {text_input("X", many_rows), text_input("cls", many_rows)});
}

// Bodies are fragments, so each is wrapped in one svg element before the XML check.
TEST(TextAndGraphKindAnswers, OddAnswersStillGiveWellFormedBodies) {
  const Pack pack = figure_test::kinds_pack();
  const std::string odd("\x01<&\"'>\xEF\xBF\xBE\xFF\xC3", 11);
  // An absent figure passes this check; only the network figure is also required to exist.
  const auto check = [](const std::optional<FigureContent>& c) {
    if (c) {
      EXPECT_EQ(figure_test::xml_problem("<svg>" + c->body + "</svg>"), "");
    }
  };
  FigureContext graph;
  graph.input_specs = figure_input_specs(pack, "k_graph");
  graph.answer_summary = odd;
  JsonArray edges;
  // 100000 edges over 20 distinct node names, each a pair of strings carrying the odd bytes.
  for (int k = 0; k < 100000; ++k)
    edges.push_back(JsonValue::array({JsonValue::string(odd + std::to_string(k % 20)), JsonValue::string(odd)}));
  // Each output is a name, two empty strings and a value; the node answer holds odd text and the
  // labels hold the largest doubles and the smallest subnormal.
  graph.outputs = {{"edges", "", "", JsonValue::array(edges)},
                   {"nearest_node", "", "", JsonValue::string(odd)},
                   {"labels", "", "", J("[1e308, -1e308, 5e-324]")}};
  const std::optional<FigureContent> network = network_figure(graph);
  ASSERT_TRUE(network);
  check(network);
  // The caption still marks the nodes the answer names, even when that name is odd text.
  EXPECT_NE(network->description.find("Filled: nodes named by the answer"), std::string::npos);

  FigureContext plane;
  plane.input_specs = figure_input_specs(pack, "k_plane");
  plane.answer_summary = odd;
  plane.inputs = {text_input("X", "1 1; 2 2; 3 3"), text_input("q", "1, 1")};
  // One output takes the odd text as its name, and the cluster output mixes strings with a number.
  plane.outputs = {{"cluster", "", "", JsonValue::array({JsonValue::string(odd), JsonValue::string("<"), J("1e308")})},
                   {odd, "", "", J("[[1e308, -1e308]]")}};
  check(plane_points_figure(plane));
  // Second case: no point set among the inputs, only the query.
  plane.inputs = {text_input("q", "1, 1")};
  plane.outputs = {{odd, "", "", J("[1e308, -1e308]")}};
  check(plane_points_figure(plane));
}

}  // namespace
}  // namespace qv::figures
