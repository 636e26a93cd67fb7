// The figure kinds that this model's procedures never produce, drawn from
// small test procedures of their own.
#include <gtest/gtest.h>

#include "figure_test_pack.hpp"
#include "figures/draw_figures.hpp"

namespace qv::figures {
namespace {

using figure_test::text_input;

// Fixture: each test gets a fresh pack with the test procedures installed, plus its own manual
// clock whose hooks are passed to every drawing.
class FigureKinds : public ::testing::Test {
 protected:
  Pack pack = figure_test::figure_pack();
  figure_test::ManualClock clock;

  // Leaves every optional argument of draw_figures empty except the sample budget. It checks each
  // returned figure with xml_problem, which must report nothing, and names the failing slug in the
  // message.
  std::vector<Figure> draw(const std::string& key, const std::vector<NamedInput>& inputs,
                           std::optional<std::uint64_t> budget = std::nullopt) {
    std::vector<Figure> figures = draw_figures(pack, key, inputs, std::nullopt, budget, std::nullopt, std::nullopt, clock.hooks());
    for (const Figure& f : figures) EXPECT_EQ(figure_test::xml_problem(f.svg), "") << f.slug;
    return figures;
  }
};

// Returns the first figure whose title starts with prefix (rfind at position 0 is a starts-with
// test), or nullptr. The pointer points into the vector, so it is only valid while that vector
// lives.
const Figure* titled(const std::vector<Figure>& figures, const std::string& prefix) {
  for (const Figure& f : figures)
    if (f.title.rfind(prefix, 0) == 0) return &f;
  return nullptr;
}

TEST_F(FigureKinds, ComplexRootsWithPathsAndTheUnitCircle) {
  // f_roots answers z = x + 2i and w = -x - 2i, so x = 1 gives the 1 + 2i and -1 - 2i named in the
  // caption.
  const std::vector<Figure> figures = draw("f_roots", {text_input("x", "1")});
  const Figure* roots = titled(figures, "The roots in the complex plane");
  ASSERT_TRUE(roots) << figures.size();
  EXPECT_EQ(roots->title, "The roots in the complex plane as x varies");
  EXPECT_EQ(roots->caption,
            "Your inputs give z = 1 + 2i, w = -1 - 2i. The lines trace each root as x runs from 0.25 to 1.75 (the other "
            "inputs as entered). Dashed: the unit circle. Your inputs: x = 1.");
  // The dash pattern belongs to the unit circle, and the classed path is a traced root.
  EXPECT_NE(roots->svg.find("stroke-dasharray=\"5 4\""), std::string::npos);
  EXPECT_NE(roots->svg.find("<path class=\"qvp-c2\""), std::string::npos);
}

TEST_F(FigureKinds, LetterShiftAndPrefixLine) {
  // "abcde" scores a 2, b 1, c 1, d 1, e 2 = 7 (vowels 2, other letters 1), which is the n = 7 in
  // the prefix caption. Each lowercase letter moves 23 places, so 'a' becomes 'x', and the SVG
  // shows the label "ax" with the shift 23.
  const std::vector<Figure> figures = draw("f_text", {text_input("s", "abcde")});
  const Figure* shift = titled(figures, "How far each letter of s moves");
  ASSERT_TRUE(shift);
  EXPECT_EQ(shift->caption,
            "For each letter of s and the same position of code: how many places along the alphabet (A to Z, wrapping "
            "round) it moved. Your inputs: s = abcde.");
  EXPECT_NE(shift->svg.find(">ax</text>"), std::string::npos);
  EXPECT_NE(shift->svg.find(">23</text>"), std::string::npos);
  const Figure* prefixes = titled(figures, "Vowel score for growing prefixes of s");
  ASSERT_TRUE(prefixes) << figures.size();
  EXPECT_NE(prefixes->caption.find("the last point is your full input (n = 7)."), std::string::npos);
}

TEST_F(FigureKinds, PrefixHeatMapOverTwoTexts) {
  // f_words answers n = score(A) x 10 + score(B): bananarama scores 15 and apple scores 7, so n =
  // 157.
  const std::vector<Figure> figures = draw("f_words", {text_input("A", "bananarama"), text_input("B", "apple")});
  const Figure* grid = titled(figures, "Shared score for the prefixes of A and B");
  ASSERT_TRUE(grid) << figures.size();
  EXPECT_NE(grid->svg.find(">..rama</text>"), std::string::npos);
  // With 8 samples left the square root is below 3: no heat map.
  EXPECT_FALSE(titled(draw("f_words", {text_input("A", "bananarama"), text_input("B", "apple")}, 8), "Shared score for"));
}

TEST_F(FigureKinds, TwoInputGridOfADecision) {
  // slow and low are not given, so they read as NaN and neither the runaway nor the refusal
  // happens. Since 1.5 + 1.4 = 2.9 is not above 3, ok is false, and the caption reports "no".
  const std::vector<Figure> figures = draw("f_grid", {text_input("a", "1.5"), text_input("b", "1.4")});
  const Figure* grid = titled(figures, "Decision over a and b");
  ASSERT_TRUE(grid) << figures.size();
  EXPECT_EQ(grid->caption.find("Decision for "), 0u);
  EXPECT_NE(grid->caption.find("the ring marks your inputs, which give no. Blank cells admit no answer."),
            std::string::npos);
  // The ring drawn at the entered inputs.
  EXPECT_NE(grid->svg.find("<circle class=\"qvp-k\""), std::string::npos);
}

}  // namespace
}  // namespace qv::figures
