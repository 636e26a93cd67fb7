// The network figure on hand-made answers of a graph procedure: where its
// edges come from, its limits, where nodes stand, and which nodes are
// filled, ringed and labelled.
#include <gtest/gtest.h>

#include "figure_kinds_pack.hpp"
#include "figures/figure_kinds.hpp"
#include "figures/split_list_items.hpp"

namespace qv::figures {
namespace {

using figure_test::text_input;
using figure_test::contains;
using figure_test::J;

// Builds a context from the "k_graph" input specs of the test pack, the given inputs and outputs
// and a fixed answer summary, then runs network_figure. Any figure it returns must parse as XML
// once wrapped in a root element. The optional is handed back unchanged, so tests can check both
// that a figure was made and that none was.
std::optional<FigureContent> network(const std::vector<NamedInput>& inputs, std::vector<FigureOutput> outputs = {}) {
  FigureContext context;
  context.input_specs = figure_input_specs(figure_test::kinds_pack(), "k_graph");
  context.inputs = inputs;
  context.outputs = std::move(outputs);
  // The summary comes back as the note text at the top left of the body; the ellipse test matches
  // it at offset 0.
  context.answer_summary = "total = 3";
  std::optional<FigureContent> content = network_figure(context);
  if (content) {
    // The body is a fragment of sibling elements, so it gets a single svg root before the check.
    // An empty string from xml_problem is the only passing result.
    EXPECT_EQ(figure_test::xml_problem("<svg>" + content->body + "</svg>"), "");
  }
  return content;
}

// "nI-nJ" with an optional weight, after a comma unless it is the first.
void append_edge(std::string& text, int i, int j, bool weighted) {
  // Only the first edge goes in without a separator. For i = 0, j = 1 and weighted, the text grows
  // by "n0-n1 1".
  if (!text.empty()) text += ", ";
  text += 'n';
  text += std::to_string(i);
  text += "-n";
  text += std::to_string(j);
  if (weighted) text += " 1";
}

// "n0-n1 1, n0-n2 1, ..." over the pairs of `nodes` nodes, `count` edges.
std::string pair_edges(int nodes, int count, bool weighted = true) {
  // Pairs (i, j) with i < j are visited in order, n0-n1, n0-n2, and so on. A count above
  // nodes*(nodes-1)/2 simply yields every pair. Twelve nodes have 66 pairs, so both 60 and 61
  // edges can be built; nine nodes have 36, enough for 31.
  std::string text;
  int made = 0;
  for (int i = 0; i < nodes && made < count; ++i)
    for (int j = i + 1; j < nodes && made < count; ++j, ++made) append_edge(text, i, j, weighted);
  return text;
}

// A path n0-n1-...-n(k-1).
std::string path_edges(int nodes) {
  std::string text;
  // Makes nodes-1 unweighted edges, so path_edges(32) gives 32 nodes joined by 31 edges; 0 or 1
  // node gives an empty string.
  for (int i = 0; i + 1 < nodes; ++i) append_edge(text, i, i + 1, false);
  return text;
}

TEST(SplitListItems, CutsAtCommasSemicolonsAndBlanks) {
  // Commas, semicolons and blanks all cut, and runs of them leave no empty items, so ";;" and a
  // trailing blank add nothing.
  EXPECT_EQ(split_list_items("1, 2;; 3 "), (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(split_list_items("a b,c"), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_TRUE(split_list_items(", ;").empty());
  // Tabs count as blanks too.
  EXPECT_EQ(split_list_items("\tA\t,B"), (std::vector<std::string>{"A", "B"}));
}

TEST(NetworkFigure, GivenEdgesOnTheEllipse) {
  const std::optional<FigureContent> c = network({text_input("E", "A-B 2, B-C 3.5, C-A 4")});
  ASSERT_TRUE(c);
  EXPECT_EQ(c->title, "The network of E (3 nodes, 3 edges)");
  EXPECT_EQ(c->description, "The 3 edges as given (weights written on them), drawn with the nodes on a circle.");
  // The body must start with the note, followed by edge A-B from A (300, 56) to B (418, 219.5).
  // Its weight sits at the midpoint (359, 137.75) moved 4 right and 4 up, which prints as (363.0,
  // 133.8).
  EXPECT_EQ(c->body.find("<text class=\"qvp-mt\" x=\"96\" y=\"20\">total = 3</text>"
                         "<line class=\"qvp-k\" x1=\"300.0\" y1=\"56.0\" x2=\"418.0\" y2=\"219.5\"/>"
                         "<text class=\"qvp-vt\" x=\"363.0\" y=\"133.8\" text-anchor=\"middle\">2</text>"),
            0u);
  // A, the first node, stands at the top of the ellipse with radius 13; its label baseline is 4.5
  // below the centre.
  EXPECT_TRUE(contains(c->body, "<circle class=\"qvp-d4\" cx=\"300.0\" cy=\"56.0\" r=\"13\"/><text class=\"qvp-bt\" "
                                "x=\"300.0\" y=\"60.5\" text-anchor=\"middle\">A</text>"));
  EXPECT_TRUE(contains(c->body, ">3.5</text>"));
}

TEST(NetworkFigure, EdgeAndNodeLimits) {
  EXPECT_TRUE(network({text_input("E", pair_edges(12, 60))}));
  // 61 edges give no figure at all, not a figure of the first 60.
  EXPECT_FALSE(network({text_input("E", pair_edges(12, 61))}));  // not cut to 60
  EXPECT_TRUE(network({text_input("E", path_edges(32))}));
  // These two paths put the node limit at 32: 32 nodes pass and 33 do not.
  EXPECT_FALSE(network({text_input("E", path_edges(33))}));
  // The start input rings n3 so that the ring radius shows up beside the node radius. With 16
  // nodes these are 18 and 13; with 17 they are 14 and 9, so the ring stays 5 wider while nodes
  // shrink past 16.
  const std::optional<FigureContent> sixteen = network({text_input("E", path_edges(16)), text_input("start", "n3")});
  ASSERT_TRUE(sixteen);
  EXPECT_TRUE(contains(sixteen->body, "r=\"18.0\"/>") && contains(sixteen->body, "r=\"13\"/>"));
  const std::optional<FigureContent> seventeen = network({text_input("E", path_edges(17)), text_input("start", "n3")});
  ASSERT_TRUE(seventeen);
  EXPECT_TRUE(contains(seventeen->body, "r=\"14.0\"/>") && contains(seventeen->body, "r=\"9\"/>"));
}

TEST(NetworkFigure, WeightsOnlyOnThirtyEdgesOrFewer) {
  // Nine nodes have enough pairs for both 30 and 31 edges. Weight labels, class qvp-vt, appear at
  // 30 and vanish at 31, along with the description phrase.
  const std::optional<FigureContent> thirty = network({text_input("E", pair_edges(9, 30))});
  ASSERT_TRUE(thirty);
  EXPECT_TRUE(contains(thirty->body, "qvp-vt"));
  EXPECT_TRUE(contains(thirty->description, " (weights written on them)"));
  const std::optional<FigureContent> more = network({text_input("E", pair_edges(9, 31))});
  ASSERT_TRUE(more);
  EXPECT_FALSE(contains(more->body, "qvp-vt"));
  EXPECT_EQ(more->description, "The 31 edges as given, drawn with the nodes on a circle.");
  // Edges without weights never bring the weights phrase, even when there are few of them.
  const std::optional<FigureContent> unweighted = network({text_input("E", pair_edges(4, 3, false))});
  ASSERT_TRUE(unweighted);
  EXPECT_FALSE(contains(unweighted->description, "weights"));
}

TEST(NetworkFigure, ComputedEdges) {
  // With no edges input, the output's pairs become edges, and their numbers print as node names.
  const std::optional<FigureContent> c = network({}, {{"edges", "", "", J("[[1,2],[2,3]]")}});
  ASSERT_TRUE(c);
  EXPECT_EQ(c->title, "The computed edges as a graph");
  EXPECT_TRUE(contains(c->body, ">1</text>") && contains(c->body, ">3</text>"));
  EXPECT_EQ(c->description, "The 2 edges as given, drawn with the nodes on a circle.");
  // An edges input with no edge leaves the figure to the computed edges.
  const std::optional<FigureContent> empty_input =
      network({{"E", InputValue::json(J("[]"))}}, {{"mst_edges", "", "", J(R"([["a","b"]])")}});
  ASSERT_TRUE(empty_input);
  EXPECT_EQ(empty_input->title, "The computed mst_edges as a graph");
  // An empty edges input plus an output that holds no edge list leaves nothing to draw, so there
  // is no figure.
  EXPECT_FALSE(network({{"E", InputValue::json(J("[]"))}}, {{"total", "", "", J("3")}}));
  // Two outputs append their edges; the later one names the figure.
  const std::optional<FigureContent> both =
      network({}, {{"edge_list", "", "", J(R"([["a","b"]])")}, {"more_edges", "", "", J(R"([["b","c",7]])")}});
  ASSERT_TRUE(both);
  EXPECT_EQ(both->title, "The computed more_edges as a graph");
  EXPECT_TRUE(contains(both->description, "The 2 edges as given, drawn"));
  // Other values keep their compact JSON text as node names.
  const std::optional<FigureContent> odd = network({}, {{"edges", "", "", J(R"([[true,null],[[1],"x"]])")}});
  ASSERT_TRUE(odd);
  EXPECT_TRUE(contains(odd->body, ">true</text>") && contains(odd->body, ">null</text>") &&
              contains(odd->body, ">[1]</text>"));
}

TEST(NetworkFigure, AComputedListIsReadToItsSixtiethEntry) {
  JsonArray entries;
  // Entries pair names from n0 to n14. Entry 60, the sixty-first, is a bare number. Because
  // reading stops after sixty entries, that bad entry is never seen and all sixty good ones are
  // counted.
  for (int k = 0; k < 100; ++k) {
    std::string u = "n", v = "n";
    u += std::to_string(k % 15);
    v += std::to_string((k * 7 + 1) % 15);
    entries.push_back(k == 60 ? JsonValue::integer(5)
                              : JsonValue::array({JsonValue::string(u), JsonValue::string(v)}));
  }
  const std::optional<FigureContent> c = network({}, {{"edges", "", "", JsonValue::array(entries)}});
  ASSERT_TRUE(c);
  EXPECT_EQ(c->description, "The 60 edges as given, drawn with the nodes on a circle.");
  // A bad entry inside the first sixty refuses the whole figure, whether it is a bare number or a
  // one-item list.
  EXPECT_FALSE(network({}, {{"edges", "", "", J(R"([["a","b"], 5])")}}));
  EXPECT_FALSE(network({}, {{"edges", "", "", J(R"([["a","b"], ["c"]])")}}));
}

TEST(NetworkFigure, ASingleNodeStandsAtTheTop) {
  // A self-loop makes a graph with just one node. It lands where the first node of a larger graph
  // stands.
  const std::optional<FigureContent> c = network({}, {{"edges", "", "", J(R"([["A","A"]])")}});
  ASSERT_TRUE(c);
  EXPECT_TRUE(contains(c->body, "<circle class=\"qvp-d4\" cx=\"300.0\" cy=\"56.0\" r=\"13\"/>"));
}

TEST(NetworkFigure, NodesAtTheCoordinatesOfAMatrixInput) {
  // pos gives one row per node. Nodes 0, 1 and 2 take rows (0,0), (1,0) and (0,1).
  const std::optional<FigureContent> c = network({text_input("E", "0-1, 1-2"), text_input("pos", "0 0; 1 0; 0 1")});
  ASSERT_TRUE(c);
  EXPECT_EQ(c->description, "The 2 edges as given, drawn at the given coordinates.");
  // One scale both ways: a unit step is 201.7 pixels across and up.
  EXPECT_TRUE(contains(c->body, "<circle class=\"qvp-d4\" cx=\"199.1\" cy=\"261.9\" r=\"13\"/>"));
  EXPECT_TRUE(contains(c->body, "<circle class=\"qvp-d4\" cx=\"400.9\" cy=\"261.9\" r=\"13\"/>"));
  EXPECT_TRUE(contains(c->body, "<circle class=\"qvp-d4\" cx=\"199.1\" cy=\"60.1\" r=\"13\"/>"));
  // Each case breaks one thing the coordinates need: two columns, node names that are numbers,
  // names inside the row count (3 with only three rows), and readable matrix text. Every one falls
  // back to the ellipse.
  const std::vector<std::vector<NamedInput>> on_ellipse = {
      {text_input("E", "0-1, 1-2"), text_input("pos", "0 0 0; 1 0 0; 0 1 0")},
      {text_input("E", "0-a, 1-2"), text_input("pos", "0 0; 1 0; 0 1")},
      {text_input("E", "0-1, 1-3"), text_input("pos", "0 0; 1 0; 0 1")},
      {text_input("E", "0-1, 1-2"), text_input("pos", "not a matrix")},
  };
  for (const auto& inputs : on_ellipse) {
    const std::optional<FigureContent> e = network(inputs);
    ASSERT_TRUE(e);
    EXPECT_TRUE(contains(e->description, "with the nodes on a circle")) << e->description;
  }
}

// Output names decide filling. nearest_node fills B, but result naming the same B fills nothing.
// Two outputs naming B list it once. A path naming every node, or a name that is not a node, fills
// nothing.
TEST(NetworkFigure, NodesTheAnswerNamesAreFilled) {
  const NamedInput edges = text_input("E", "A-B, B-C");
  const struct {
    std::vector<FigureOutput> outputs;
    const char* filled;  // the description's sentence, or ""
  } cases[] = {
      {{{"nearest_node", "", "", J("\"B\"")}}, " Filled: nodes named by the answer (B)."},
      {{{"result", "", "", J("\"B\"")}}, ""},
      {{{"nearest_node", "", "", J("\"B\"")}, {"best_node", "", "", J("\"B\"")}},
       " Filled: nodes named by the answer (B)."},
      {{{"path", "", "", J(R"(["A","B"])")}}, " Filled: nodes named by the answer (A, B)."},
      {{{"path", "", "", J(R"(["A","B","C"])")}}, ""},
      {{{"most_visited", "", "", J("\"X\"")}}, ""},
  };
  for (const auto& c : cases) {
    const std::optional<FigureContent> figure = network({edges}, c.outputs);
    ASSERT_TRUE(figure);
    // Everything from " Filled:" to the end is taken, so the case only passes if that sentence
    // closes the description.
    const std::size_t at = figure->description.find(" Filled:");
    EXPECT_EQ(at == std::string::npos ? "" : figure->description.substr(at), c.filled) << c.outputs.front().name;
  }
  const std::optional<FigureContent> numbered =
      network({text_input("E", "0-7, 7-2")}, {{"best", "", "", J("7")}, {"farthest", "", "", J("2.0")}});
  ASSERT_TRUE(numbered);
  EXPECT_TRUE(contains(numbered->description, " Filled: nodes named by the answer (7)."));
  // A filled node uses class qvp-d, not the qvp-d4 of plain nodes.
  EXPECT_TRUE(contains(numbered->body, "<circle class=\"qvp-d\""));
}

TEST(NetworkFigure, ANumberPerNodeIsWrittenUnderTheNodes) {
  const std::optional<FigureContent> c = network(
      {text_input("E", "A-B, B-C")}, {{"distance", "", "", J("[0, 2.5, 4]")}, {"other", "", "", J("[9, 9, 9]")}});
  ASSERT_TRUE(c);
  EXPECT_TRUE(contains(c->description, " Under each node: its distance."));
  // A's value sits 28 below A's centre at y = 56.
  EXPECT_TRUE(contains(c->body, "<text class=\"qvp-vt\" x=\"300.0\" y=\"84.0\" text-anchor=\"middle\">0</text>"));
  EXPECT_TRUE(contains(c->body, ">2.5</text>"));
  EXPECT_FALSE(contains(c->body, ">9</text>"));
  // order on numbered nodes neither writes numbers under the nodes nor fills any.
  const std::optional<FigureContent> names = network({text_input("E", "0-1, 1-2")}, {{"order", "", "", J("[0, 1, 2]")}});
  ASSERT_TRUE(names);
  EXPECT_FALSE(contains(names->description, "Under each node"));
  EXPECT_FALSE(contains(names->description, "Filled"));
}

// Input names decide ringing in the same way. A list holding every node, or holding a name that is
// not a node, rings nothing. src is trimmed, hops keeps its given order C, A, and flag and
// undeclared ring nothing.
TEST(NetworkFigure, NodesOtherInputsNameAreRinged) {
  const NamedInput edges = text_input("E", "A-B, B-C");
  const struct {
    NamedInput input;
    const char* ringed;
  } cases[] = {
      {text_input("start", "A, B"), " Ringed: nodes named in the inputs (A, B)."},
      {text_input("start", "A, B, C"), ""},
      {text_input("start", "A, X"), ""},
      {text_input("src", " B "), " Ringed: nodes named in the inputs (B)."},
      {text_input("hops", "C;A"), " Ringed: nodes named in the inputs (C, A)."},
      {text_input("flag", "A"), ""},
      {text_input("undeclared", "A"), ""},
  };
  for (const auto& c : cases) {
    const std::optional<FigureContent> figure = network({edges, c.input});
    ASSERT_TRUE(figure);
    // As with Filled, the Ringed sentence has to end the description.
    const std::size_t at = figure->description.find(" Ringed:");
    EXPECT_EQ(at == std::string::npos ? "" : figure->description.substr(at), c.ringed) << c.input.name;
  }
}

TEST(NetworkFigure, LongNamesAreCutInsideTheNode) {
  // The five-letter Alpha shows as "A...", while the four-letter Beta and Gamm are written whole.
  const std::optional<FigureContent> c = network({text_input("E", "Alpha-Beta, Beta-Gamm")});
  ASSERT_TRUE(c);
  EXPECT_TRUE(contains(c->body, ">A...</text>"));
  EXPECT_TRUE(contains(c->body, ">Beta</text>"));
  EXPECT_TRUE(contains(c->body, ">Gamm</text>"));
}

}  // namespace
}  // namespace qv::figures
