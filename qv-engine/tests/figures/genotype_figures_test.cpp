// The genotype helpers and the bar and grid figures over genotype inputs, on
// small test procedures.
#include <gtest/gtest.h>

#include "figure_kinds_pack.hpp"
#include "figures/figure_kinds.hpp"
#include "figures/genotype_helpers.hpp"

namespace qv::figures {
namespace {

using figure_test::text_input;
using figure_test::contains;

// The genotype inputs of a request to the genotype procedure.
std::vector<std::string> genotype_texts(const std::vector<NamedInput>& inputs) {
  FigureContext context;
  // The input specs of k_genes decide which inputs are declared text, and only those can be
  // genotypes.
  context.input_specs = figure_input_specs(figure_test::kinds_pack(), "k_genes");
  context.inputs = inputs;
  std::vector<std::string> out;
  // next_genotype_input moves the cursor forward and returns nothing once no further input
  // qualifies. Each result is recorded as name=trimmed text/number of letter pairs.
  std::size_t cursor = 0;
  while (std::optional<GenotypeInput> g = next_genotype_input(context, cursor))
    out.push_back(g->name + "=" + g->text + "/" + std::to_string(g->pairs.size()));
  return out;
}

TEST(GenotypeHelpers, WhichTextsAreGenotypes) {
  EXPECT_EQ(genotype_texts({text_input("mother", "AaBb"), text_input("father", " aabb ")}),
            (std::vector<std::string>{"mother=AaBb/2", "father=aabb/2"}));
  // The refused texts are: an odd length, a digit, a pair of different letters, pairs out of
  // order, nine genes, an inner blank, empty text, and a pair whose letters differ.
  const char* refused[] = {"AaB", "A1", "AbBa", "AaBbCcDdEeFfGgHhIi", "Aa Bb", "", "Ab"};
  for (const char* text : refused)
    EXPECT_TRUE(genotype_texts({text_input("mother", text)}).empty()) << text;
  EXPECT_EQ(genotype_texts({text_input("mother", "AaBbCcDdEeFfGgHh")}).size(), 1u);
  // An input not declared "text" is never a genotype input.
  EXPECT_TRUE(genotype_texts({text_input("other", "Aa")}).empty());
}

TEST(GenotypeHelpers, TriplesLettersAndOneGeneChanged) {
  // The triple is always the dominant pair, the mixed pair and the recessive pair. The mixed pair
  // keeps the order it was entered in, as aA shows.
  EXPECT_EQ(genotype_triple("Aa"), (std::array<std::string, 3>{"AA", "Aa", "aa"}));
  EXPECT_EQ(genotype_triple("aa"), (std::array<std::string, 3>{"AA", "Aa", "aa"}));
  EXPECT_EQ(genotype_triple("aA"), (std::array<std::string, 3>{"AA", "aA", "aa"}));
  EXPECT_EQ(genotype_triple("bb"), (std::array<std::string, 3>{"BB", "Bb", "bb"}));
  EXPECT_EQ(gene_letters({"Aa", "BB", "cc"}), "abc");
  // The gene at index 1 is replaced, and the others are concatenated as they stand.
  EXPECT_EQ(genotype_with_gene({"Aa", "bb", "Cc"}, 1, "BB"), "AaBBCc");
}

class GenotypeFigures : public ::testing::Test {
 protected:
  // seen_texts is shared by every draw, so it is cleared here so that each test sees only its own
  // solves.
  void SetUp() override { figure_test::seen_texts().clear(); }

  std::vector<FigureContent> draw(const std::string& key, const std::vector<NamedInput>& inputs,
                                  std::uint64_t budget = 400) {
    // The manual clock is never advanced, so only the sample budget limits the draw.
    FigureSampler sampler(pack, key, std::nullopt, budget, std::nullopt, clock.hooks());
    const FigureContext context = figure_test::kind_context(pack, sampler, key, inputs);
    std::vector<FigureContent> figures = genotype_figures(sampler, context);
    // Each body is wrapped in one svg root, so its tags are checked as a single well-formed
    // document.
    for (const FigureContent& f : figures) EXPECT_EQ(figure_test::xml_problem("<svg>" + f.body + "</svg>"), "");
    solves = sampler.taken();
    return figures;
  }

  Pack pack = figure_test::kinds_pack();
  figure_test::ManualClock clock;
  std::uint64_t solves = 0;
};

TEST_F(GenotypeFigures, BarsAndGridOfOneGene) {
  const std::vector<FigureContent> figures = draw("k_genes", {text_input("mother", "Aa"), text_input("father", "Aa")});
  ASSERT_EQ(figures.size(), 2u);
  // The entered Aa is answered by the base solve. That leaves two bars for father and the 3 by 3
  // grid minus the entered cell: 1 + 2 + 8.
  EXPECT_EQ(solves, 11u);  // the base answer, two bars and eight cells
  EXPECT_EQ(figure_test::seen_texts(),
            (std::vector<std::string>{"Aa|Aa", "Aa|AA", "Aa|aa", "AA|AA", "AA|Aa", "AA|aa", "Aa|AA", "Aa|aa",
                                      "aa|AA", "aa|Aa", "aa|aa"}));
  const FigureContent& bars = figures[0];
  EXPECT_EQ(bars.title, "Chance of the dominant look for each genotype of each gene of father");
  EXPECT_EQ(bars.description,
            "Each bar: chance of the dominant look with one gene of father changed to the genotype under it, every "
            "other gene and input as you entered them. Highlighted: your father = Aa, which gives p = 0.75.");
  EXPECT_TRUE(contains(bars.body, ">Genotype of one gene of father</text>"));
  const FigureContent& grid = figures[1];
  EXPECT_EQ(grid.title, "Chance of the dominant look for every genotype of the first gene of mother and father");
  EXPECT_EQ(grid.description,
            "Each cell: chance of the dominant look with the first gene of mother (row) and of father (column) as "
            "labelled, every other gene and input as you entered them (your mother = Aa, father = Aa; p = 0.75).");
  EXPECT_TRUE(contains(grid.body, ">mother AA</text>"));
  // "father aa" is nine characters, and cutting it from the left to eight keeps "..her aa".
  EXPECT_TRUE(contains(grid.body, ">..her aa</text>"));  // column labels are cut from the left
}

TEST_F(GenotypeFigures, TheEnteredGenotypeIsHighlightedWhereverItStands) {
  // bb is the third genotype of its gene: its bar comes from the base answer.
  draw("k_genes", {text_input("mother", "Aa"), text_input("father", "bb")});
  // The gene letters differ (A against B), so after the base solve no figure is drawn.
  EXPECT_EQ(solves, 1u);  // gene letters differ: no figure, no solve
  figure_test::seen_texts().clear();
  const std::vector<FigureContent> figures = draw("k_genes", {text_input("mother", "Bb"), text_input("father", "bb")});
  ASSERT_FALSE(figures.empty());
  // Solves 1 and 2 are the bars BB and Bb. The entered bb, third in its triple, comes from the
  // base answer.
  EXPECT_EQ(figure_test::seen_texts()[1], "Bb|BB");
  EXPECT_EQ(figure_test::seen_texts()[2], "Bb|Bb");
  const std::vector<FigureContent> mixed = draw("k_genes", {text_input("mother", "aA"), text_input("father", "aA")});
  ASSERT_FALSE(mixed.empty());
  EXPECT_TRUE(contains(mixed[0].body, ">aA</text>"));
}

TEST_F(GenotypeFigures, TooFewOrMismatchedGenotypeInputsGiveNothing) {
  // Unequal gene counts, different letters, or a text that is not a genotype leave fewer than two
  // matching inputs.
  EXPECT_TRUE(draw("k_genes", {text_input("mother", "AaBb"), text_input("father", "AaB")}).empty());
  EXPECT_TRUE(draw("k_genes", {text_input("mother", "AaBb"), text_input("father", "AaCc")}).empty());
  EXPECT_TRUE(draw("k_genes", {text_input("mother", "AaBb"), text_input("father", "Aa Bb")}).empty());
}

TEST_F(GenotypeFigures, ThreeInputsVaryTheThirdAndGridTheFirstTwo) {
  const std::vector<FigureContent> figures =
      draw("k_genes", {text_input("mother", "Aa"), text_input("father", "aa"), text_input("child", "AA")});
  ASSERT_EQ(figures.size(), 2u);
  EXPECT_TRUE(contains(figures[0].title, "of each gene of child"));
  EXPECT_TRUE(contains(figures[1].title, "of the first gene of mother and father"));
}

TEST_F(GenotypeFigures, SamplesLeftDecideEachFigure) {
  const std::vector<NamedInput> three_genes = {text_input("mother", "AaBbCc"), text_input("father", "AaBbCc")};
  // Three genes with two changed genotypes each need 6 bars, and the grid needs 8. The base solve
  // takes one sample, and each figure is drawn only if its count still fits.
  EXPECT_TRUE(draw("k_genes", three_genes, 6).empty());  // 5 left: 6 for the bars, 8 for the grid
  EXPECT_EQ(solves, 1u);
  const std::vector<FigureContent> bars_only = draw("k_genes", three_genes, 8);  // 7 left
  ASSERT_EQ(bars_only.size(), 1u);
  EXPECT_TRUE(contains(bars_only[0].title, "for each genotype of each gene of father"));
  EXPECT_EQ(draw("k_genes", three_genes, 15).size(), 2u);  // 14 left: 6 for the bars, 8 for the grid
}

TEST_F(GenotypeFigures, AnEntryOfAListIsNamedWithItsPosition) {
  const std::vector<FigureContent> figures =
      draw("k_genes_list", {text_input("mother", "Aa"), text_input("father", "Aa")});
  ASSERT_EQ(figures.size(), 2u);
  // The list procedure's entry 0 is called "entry 1" in titles and x[1] in descriptions.
  EXPECT_EQ(figures[0].title, "Chances of both looks, entry 1 for each genotype of each gene of father");
  EXPECT_TRUE(contains(figures[0].description, "which gives x[1] = 0.75."));
  EXPECT_TRUE(contains(figures[1].description, "; x[1] = 0.75)."));
}

}  // namespace
}  // namespace qv::figures
