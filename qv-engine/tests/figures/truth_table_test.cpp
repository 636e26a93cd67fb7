// The truth table: its row and formula helpers, its two drawings, and the
// figure in assignment and formula mode on small test procedures.
#include <gtest/gtest.h>

#include "figure_kinds_pack.hpp"
#include "figures/figure_kinds.hpp"
#include "figures/truth_table_bodies.hpp"
#include "figures/truth_table_helpers.hpp"

namespace qv::figures {
namespace {

using figure_test::text_input;
using figure_test::contains;

// Row 5 over 3 variables reads 101 with the first variable on the highest bit; the last argument
// of assignment_texts is the first variable listed, bits_text zero-pads to the width, and a name
// not among the variables reads 0.
TEST(TruthRows, BitsAndAssignmentTexts) {
  EXPECT_EQ(row_bits(5, 3), (std::vector<int>{1, 0, 1}));
  EXPECT_EQ(assignment_texts({"p", "q", "r"}, row_bits(5, 3), 0),
            (std::vector<std::string>{"p = 1", "q = 0", "r = 1"}));
  EXPECT_EQ(assignment_texts({"p", "q", "r"}, row_bits(5, 3), 2), (std::vector<std::string>{"r = 1"}));
  EXPECT_EQ(bits_text(6, 3), "110");
  EXPECT_EQ(bits_text(6, 0), "");
  EXPECT_EQ(bits_text(1, 4), "0001");
  EXPECT_EQ(variable_bit({"p", "q"}, {1, 0}, "p"), 1);
  EXPECT_EQ(variable_bit({"p", "q"}, {1, 0}, "z"), 0);
}

// The last argument gives the text for 1 and then for 0, written at the positions the parser
// recorded for each variable.
TEST(TruthRows, FormulaRewrittenForOneRow) {
  const BoolFormula f = *parse_bool_formula("p and not q");
  EXPECT_EQ(substitute_variables("p and not q", f.occurrences, {"p", "q"}, {1, 0}, {"1", "0"}), "1 and not 0");
  EXPECT_EQ(substitute_variables("p and not q", f.occurrences, {"p", "q"}, {0, 1}, {"true", "false"}),
            "false and not true");
  // A name that is not among the variables counts as false.
  const BoolFormula g = *parse_bool_formula("(x|y) & x");
  EXPECT_EQ(substitute_variables("(x|y) & x", g.occurrences, {"x"}, {1}, {"1", "0"}), "(1|0) & 1");
}

TEST(TruthRows, FormulaInputsAndSparseColumns) {
  const std::vector<TextInput> pairs = {{"a", "x and y"}, {"b", "plain words"}, {"c", "!z"},
                                        {"d", "p | q"},   {"e", "r ^ s"}};
  // With allowed at 3 the loop stops after a, c and d: "plain words" is skipped as no formula and
  // e is never returned.
  std::size_t cursor = 0, allowed = 3;
  std::vector<std::string> names;
  while (std::optional<FormulaInput> f = next_formula_input(pairs, cursor, allowed)) names.push_back(f->name);
  EXPECT_EQ(names, (std::vector<std::string>{"a", "c", "d"}));
  // Each column here has a value in only one of the two rows, which counts as too sparse; filling
  // b in both rows does not.
  EXPECT_TRUE(columns_too_sparse({{"a", {1.0, std::nullopt}}, {"b", {std::nullopt, 0.0}}}));
  EXPECT_FALSE(columns_too_sparse({{"a", {1.0, std::nullopt}}, {"b", {0.0, 0.0}}}));
  EXPECT_EQ(other_column_names({{"f", {}}, {"ok", {}}, {"g", {}}}, "ok"), (std::vector<std::string>{"f", "g"}));
}

TEST(TruthBodies, TableOfTwoVariablesAndOneColumn) {
  // Four rows; column n holds 0, 0.5, a missing value and 2, row 2 is ringed, and the heading n =
  // 1 must open the body.
  const std::string body = truth_table_body({"a", "b"}, {{"n", {0.0, 0.5, std::nullopt, 2.0}}}, 2, "n = 1");
  EXPECT_EQ(body.find("<text class=\"qvp-mt\" x=\"96\" y=\"20\">n = 1</text>"), 0u);
  // 216 wide, 120 high, left 152, top 124, font size 14.
  EXPECT_TRUE(contains(body, "<text class=\"qvp-bt\" x=\"188.0\" y=\"141.3\" text-anchor=\"middle\" "
                             "font-size=\"14\">a</text>"));
  // Columns are 72 wide: the vertical line at 296 = 152 + 2 * 72 closes the two variable columns,
  // and the horizontal one at 148 = 124 + 24 sits below the header row.
  EXPECT_TRUE(contains(body, "<line class=\"qvp-g\" x1=\"296.0\" y1=\"124.0\" x2=\"296.0\" y2=\"244.0\"/>"
                             "<line class=\"qvp-g\" x1=\"152.0\" y1=\"148.0\" x2=\"368.0\" y2=\"148.0\"/>"));
  // A value cell sits 3 in from its column and 1 below its row top, 66 by 22; a zero takes class
  // qvp-b4 and 0.5 takes qvp-b.
  EXPECT_TRUE(contains(body, "<rect class=\"qvp-b4\" x=\"299.0\" y=\"149.0\" width=\"66.0\" height=\"22.0\"/>"
                             "<text class=\"qvp-bt\" x=\"332.0\" y=\"165.3\" text-anchor=\"middle\" "
                             "font-size=\"14\">0</text>"));
  EXPECT_TRUE(contains(body, "<rect class=\"qvp-b\" x=\"299.0\" y=\"173.0\" width=\"66.0\" height=\"22.0\"/>"
                             "<text class=\"qvp-bt\" x=\"332.0\" y=\"189.3\" text-anchor=\"middle\" "
                             "font-size=\"14\">0.5</text>"));
  // The missing value shows as a dash, and the ring around row 2 starts at 124 + 3 * 24 = 196,
  // reaching 2 past the table on each side (150 to 370).
  EXPECT_TRUE(contains(body, "<text class=\"qvp-t\" x=\"332.0\" y=\"213.3\" text-anchor=\"middle\" "
                             "font-size=\"14\">-</text><rect class=\"qvp-k\" x=\"150.0\" y=\"196.0\" "
                             "width=\"220.0\" height=\"24.0\"/>"));
  EXPECT_EQ(figure_test::xml_problem("<svg>" + body + "</svg>"), "");
}

TEST(TruthBodies, SmallRowsWriteTheirFontSizeInFull) {
  // Four variables and two columns: rows of 300 / 17 units, a font size of
  // 0.72 of that.
  const std::string body = truth_table_body({"a", "b", "c", "d"}, {{"x", {}}, {"y", {}}}, std::nullopt, "");
  // The 17 rows are the header plus 16 assignments.
  EXPECT_TRUE(contains(body, "font-size=\"12.705882352941176\""));
  // With no ringed row there is no ring rectangle, and an empty heading writes no heading text.
  EXPECT_FALSE(contains(body, "qvp-k"));
  EXPECT_FALSE(contains(body, "qvp-mt"));
}

TEST(TruthBodies, KarnaughMapOfFiveVariables) {
  std::vector<std::optional<double>> values(32);
  values[0] = 0.0;
  values[6] = 1.0;
  // Only rows 0 and 6 hold values, and row 6 is ringed.
  const std::string body = karnaugh_body({"a", "b", "c", "d", "e"}, values, 6, "");
  // 4 rows by 8 columns of cells of min(47.5, 60, 48) = 47.5.
  std::vector<std::string> headers;
  // Collects the text of every column header on the y = 68 line, from just after its '>' up to the
  // next '<'.
  for (std::size_t at = body.find("y=\"68.0\" text-anchor=\"middle\">"); at != std::string::npos;
       at = body.find("y=\"68.0\" text-anchor=\"middle\">", at + 1)) {
    const std::size_t start = body.find('>', at) + 1;
    headers.push_back(body.substr(start, body.find('<', start) - start));
  }
  // The columns run over c d e in Gray order, each neighbour differing in one bit.
  EXPECT_EQ(headers, (std::vector<std::string>{"000", "001", "011", "010", "110", "111", "101", "100"}));
  EXPECT_TRUE(contains(body, "<text class=\"qvp-l\" x=\"310.0\" y=\"48\" text-anchor=\"middle\">c d e</text>"
                             "<text class=\"qvp-l\" x=\"80.0\" y=\"68.0\" text-anchor=\"end\">a b</text>"));
  // Cells are 47.5 apart as 45.5 squares, a gap of 2; grid row 00 starts at x 120, y 74, and row
  // 0's value 0 takes class qvp-b4.
  EXPECT_TRUE(contains(body, "<text class=\"qvp-lt\" x=\"114.0\" y=\"101.8\" text-anchor=\"end\">00</text>"
                             "<rect class=\"qvp-b4\" x=\"120.0\" y=\"74.0\" width=\"45.5\" height=\"45.5\"/>"));
  // Row 6 (00110) stands in grid row 00, column position 4 (Gray 110).
  EXPECT_TRUE(contains(body, "<rect class=\"qvp-b\" x=\"310.0\" y=\"74.0\" width=\"45.5\" height=\"45.5\"/>"
                             "<text class=\"qvp-bt\" x=\"332.8\" y=\"102.7\" text-anchor=\"middle\" "
                             "font-size=\"14\">1</text><rect class=\"qvp-k\" x=\"308.0\" y=\"72.0\" "
                             "width=\"49.5\" height=\"49.5\"/>"));
  // Column position 1, at 120 + 47.5, holds row 1, which has no value and takes class qvp-f.
  EXPECT_TRUE(contains(body, "<rect class=\"qvp-f\" x=\"167.5\" y=\"74.0\" width=\"45.5\" height=\"45.5\"/>"));
  EXPECT_EQ(figure_test::xml_problem("<svg>" + body + "</svg>"), "");
}

class TruthTableFigure : public ::testing::Test {
 protected:
  // The shared list holds the input texts that reached the test procedures, so it is emptied
  // before each test.
  void SetUp() override { figure_test::seen_texts().clear(); }

  std::optional<FigureContent> draw(const std::string& key, const std::vector<NamedInput>& inputs,
                                    std::uint64_t budget = 400) {
    // The sampler gets the given budget of solves (400 unless stated), and solves records how many
    // it took.
    FigureSampler sampler(pack, key, std::nullopt, budget, std::nullopt, clock.hooks());
    const FigureContext context = figure_test::kind_context(pack, sampler, key, inputs);
    std::optional<FigureContent> content = truth_table_figure(sampler, context);
    if (content) {
      EXPECT_EQ(figure_test::xml_problem("<svg>" + content->body + "</svg>"), "");
    }
    solves = sampler.taken();
    return content;
  }
  std::vector<std::string>& seen() { return figure_test::seen_texts(); }

  Pack pack = figure_test::kinds_pack();
  figure_test::ManualClock clock;
  std::uint64_t solves = 0;
};

TEST_F(TruthTableFigure, AssignmentListSolvesEveryOtherRow) {
  const std::optional<FigureContent> c = draw("k_flags", {text_input("flags", "a = 1, b = 0")});
  ASSERT_TRUE(c);
  // The entered text is solved first, then the other rows in index order 00, 01, 11; the entered
  // row 10 is index 2 and is not solved again.
  EXPECT_EQ(seen(), (std::vector<std::string>{"a = 1, b = 0", "a = 0, b = 0", "a = 0, b = 1", "a = 1, b = 1"}));
  EXPECT_EQ(c->title, "Truth table: n for every value of a, b");
  EXPECT_EQ(c->description,
            "Number of true flags for each of the 4 assignments of 0 and 1 to a, b, each computed with that assignment "
            "as flags and your other inputs as entered; 3 of 4 give a nonzero value. Ringed row: your flags "
            "(a = 1, b = 0) gives n = 1.");
  // The entered row (row 2) is ringed.
  EXPECT_TRUE(contains(c->body, "<rect class=\"qvp-k\" x=\"150.0\" y=\"196.0\" width=\"220.0\" height=\"24.0\"/>"));
}

// Each flipped value keeps its own spelling and case: TRUE to FALSE, True to False, F to T, 1 to 0
// and f to t, with separators as entered.
TEST_F(TruthTableFigure, RowTextsKeepTheFormAndCaseOfEachValue) {
  const struct {
    const char* entered;
    const char* rewritten;  // one of the row texts solved
  } cases[] = {
      {"X: TRUE; y = t", "X: FALSE; y = t"},
      {"Flag = True", "Flag = False"},
      {"a = F", "a = T"},
      {"a=1,b:f", "a=0,b:t"},
  };
  for (const auto& c : cases) {
    seen().clear();
    ASSERT_TRUE(draw("k_flags", {text_input("flags", c.entered)})) << c.entered;
    EXPECT_NE(std::find(seen().begin(), seen().end(), c.rewritten), seen().end()) << c.entered;
  }
}

// Five names make 32 rows, drawn as a map; four names still get a plain table of 16.
TEST_F(TruthTableFigure, FiveNamesDrawAKarnaughMap) {
  const std::optional<FigureContent> c = draw("k_flags", {text_input("flags", "a=1 b=0 c=1 d=0 e=1")});
  ASSERT_TRUE(c);
  EXPECT_EQ(solves, 32u);  // the base answer and 31 rows
  EXPECT_TRUE(contains(c->description, " to a, b, c, d, e (cells ordered as a Karnaugh map), each computed"));
  EXPECT_TRUE(contains(c->description, "; 31 of 32 give a nonzero value. Ringed cell: your flags"));
  EXPECT_TRUE(contains(c->body, ">c d e</text>"));
  const std::optional<FigureContent> four = draw("k_flags", {text_input("flags", "a=1 b=0 c=1 d=0")});
  ASSERT_TRUE(four);
  EXPECT_TRUE(contains(four->description, "16 assignments") && contains(four->description, "Ringed row"));
}

// Six names need 63 rows beyond the base answer: a budget of 63 leaves 62, one short, and 64 is
// just enough.
TEST_F(TruthTableFigure, SixNamesNeedSixtyThreeSamplesLeft) {
  const NamedInput six = text_input("flags", "a=1 b=0 c=1 d=0 e=1 f=0");
  EXPECT_FALSE(draw("k_flags", {six}, 63));  // 62 left after the base answer
  EXPECT_TRUE(draw("k_flags", {six}, 64));
}

TEST_F(TruthTableFigure, NotAnAssignmentListFallsToFormulas) {
  // A repeated name or seven names: no assignment list, and no formula.
  EXPECT_FALSE(draw("k_flags", {text_input("flags", "a = 1, a = 0")}));
  EXPECT_FALSE(draw("k_flags", {text_input("flags", "a=1 b=1 c=1 d=1 e=1 f=1 g=1")}));
}

TEST_F(TruthTableFigure, FormulasThatMatterGetColumnsAndTheAnswerIsRinged) {
  const std::optional<FigureContent> c =
      draw("k_sat", {text_input("f", "a and not b"), text_input("g", "b or c")});
  ASSERT_TRUE(c);
  EXPECT_EQ(c->title, "Truth table of f and g over a, b, c");
  // Only a = 1, b = 0, c = 1 makes both a and not b and b or c true, so that model is both the
  // ringed row and the one true row.
  EXPECT_EQ(c->description,
            "Every assignment of true (1) and false (0) to a, b, c (8 rows), each computed with the variables of f and "
            "g replaced by those values. Columns f, g: each formula's value in that row; column sat (whether the "
            "formulas can all hold): the answer for that row's values alone; 1 of 8 rows give true. Ringed: model "
            "(a = 1, b = 0, c = 1).");
  // The base, one probe, one test per formula and three columns of 8 rows.
  EXPECT_EQ(solves, 28u);
  // The row for p = a = 1, b = 0 is solved with its variables replaced by 1 and 0.
  EXPECT_NE(std::find(seen().begin(), seen().end(), "1 and not 0"), seen().end());
  EXPECT_TRUE(contains(c->body, ">sat</text>"));
}

TEST_F(TruthTableFigure, OneFormulaThatMattersIsTheOnlyColumn) {
  const std::optional<FigureContent> c = draw("k_sat", {text_input("f", "p and not q")});
  ASSERT_TRUE(c);
  EXPECT_EQ(c->description,
            "Every assignment of true (1) and false (0) to p, q (4 rows), each computed with the variables of f "
            "replaced by those values. Column f: the formula's value in that row; 1 of 4 rows make it true. Ringed: "
            "model (p = 1, q = 0).");
  EXPECT_FALSE(contains(c->body, ">sat</text>"));
}

TEST_F(TruthTableFigure, NoFormulaMattersLeavesTheAnswerColumn) {
  const std::optional<FigureContent> c = draw("k_any", {text_input("f", "a and b"), text_input("g", "a or c")});
  ASSERT_TRUE(c);
  // Neither formula matters under k_any, so only the answer column is drawn; (a and b) or (a or c)
  // reduces to a or c, true in 6 of 8 rows.
  EXPECT_EQ(c->description,
            "Every assignment of true (1) and false (0) to a, b, c (8 rows), each computed with the variables of f and "
            "g replaced by those values. column either (whether one of them can hold): the answer for that row's "
            "values alone; 6 of 8 rows give true.");
}

TEST_F(TruthTableFigure, ACapabilityThatReadsOnlyWordsGetsWords) {
  const std::optional<FigureContent> c = draw("k_sat_words", {text_input("f", "p and not q")});
  ASSERT_TRUE(c);
  // The row text spells values as true and false rather than 1 and 0.
  EXPECT_NE(std::find(seen().begin(), seen().end(), "true and not false"), seen().end());
  EXPECT_TRUE(contains(c->description, "1 of 4 rows make it true."));
}

TEST_F(TruthTableFigure, FormulaBudgetAndVariableCount) {
  const NamedInput six = text_input("f", "a and b and c and d and e and f");
  EXPECT_FALSE(draw("k_sat", {six}, 65));  // 64 left, 65 needed
  // 66 is the least budget here that draws the 64 cells.
  const std::optional<FigureContent> c = draw("k_sat", {six}, 66);
  ASSERT_TRUE(c);
  // Too few samples to test whether the formula matters: the answer column.
  EXPECT_TRUE(contains(c->description, "column sat (whether the formulas can all hold)"));
  EXPECT_TRUE(contains(c->description, "(64 cells, ordered as a Karnaugh map)"));
  // Seven variables over two formulas: no figure.
  EXPECT_FALSE(draw("k_sat", {text_input("f", "a and b and c and d"), text_input("g", "e or f or g")}));
}

TEST_F(TruthTableFigure, OnlyTheFirstThreeFormulasTakePart) {
  const std::optional<FigureContent> c = draw(
      "k_sat", {text_input("f", "a | b"), text_input("g", "b | c"), text_input("h", "c | d"), text_input("k", "d & e")});
  ASSERT_TRUE(c);
  // e appears only in k, which is not read, so it stays out of the title.
  EXPECT_EQ(c->title, "Truth table of f and g and h over a, b, c, d");
}

// In these cases a ring shows only for a nonempty object whose keys are all variables of f (a and
// b) with number or boolean values; a missing variable reads 0 and a nonzero number reads 1, as
// 2.5 for b shows.
TEST_F(TruthTableFigure, RingOnlyFromAnObjectOfVariables) {
  const struct {
    const char* object;
    const char* ring;  // the caption's ring sentence, or "" for none
  } cases[] = {
      {R"({"a": true, "b": 0})", " Ringed: m (a = 1, b = 0)."},
      {R"({"b": 2.5})", " Ringed: m (a = 0, b = 1)."},
      {R"({"a": true, "z": 1})", ""},
      {R"({"a": 1, "b": 0, "c": 1})", ""},
      {R"({"a": "yes"})", ""},
      {R"({})", ""},
  };
  for (const auto& c : cases) {
    const std::optional<FigureContent> figure =
        draw("k_ring", {text_input("f", "a and not b"), text_input("m", c.object)});
    ASSERT_TRUE(figure) << c.object;
    const std::size_t at = figure->description.find(" Ringed:");
    EXPECT_EQ(at == std::string::npos ? "" : figure->description.substr(at), c.ring) << c.object;
    // *c.ring != 0 is true for a nonempty ring sentence, so the ring rectangle must appear exactly
    // when the caption names one.
    EXPECT_EQ(contains(figure->body, "qvp-k"), *c.ring != 0) << c.object;
  }
}

}  // namespace
}  // namespace qv::figures
