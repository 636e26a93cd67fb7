// What the figure builder works out once per request (the values plots
// follow together, the headline output) and the order in which it keeps
// the figures that need no sweep.
#include <gtest/gtest.h>

#include "figure_test_pack.hpp"
#include "figures/draw_figures.hpp"
#include "figures/figure_context_builder.hpp"
#include "figures/figure_values.hpp"

namespace qv::figures {
namespace {

using figure_test::J;
using figure_test::text_input;

// Builds an output with an empty third field and a value parsed from JSON text, so cases can state
// "100", "\"text\"" or "[1, 2]".
FigureOutput out(std::string name, std::string unit, std::string_view value) {
  return {std::move(name), std::move(unit), std::string(), J(value)};
}

std::vector<std::string> ref_texts(const std::vector<OutputRef>& refs) {
  std::vector<std::string> texts;
  // Display names show list entries 1-based, as in PV[1].
  for (const OutputRef& r : refs) texts.push_back(ref_display_name(r));
  return texts;
}

TEST(TrackedRefs, SameUnitWithinThirtyTimesJoinTheMainValue) {
  using Texts = std::vector<std::string>;
  const struct {
    const char* what;
    std::vector<FigureOutput> outputs;
    Texts refs;
  } cases[] = {
      {"20 times", {out("PV", "m", "100"), out("AV", "m", "2000")}, Texts{"PV", "AV"}},
      {"30 times exactly", {out("PV", "m", "100"), out("AV", "m", "3000")}, Texts{"PV", "AV"}},
      {"40 times", {out("PV", "m", "100"), out("AV", "m", "4000")}, Texts{"PV"}},
      {"a thirtieth", {out("PV", "m", "100"), out("AV", "m", "3.3")}, Texts{"PV"}},
      {"by absolute values", {out("PV", "m", "-100"), out("AV", "m", "2000")}, Texts{"PV", "AV"}},
      {"another unit", {out("PV", "m", "100"), out("AV", "s", "200")}, Texts{"PV"}},
      {"unit 1", {out("PV", "1", "100"), out("AV", "1", "200")}, Texts{"PV"}},
      {"no unit", {out("PV", "", "100"), out("AV", "", "200")}, Texts{"PV"}},
      {"a zero", {out("PV", "m", "0"), out("AV", "m", "200")}, Texts{"PV"}},
      {"at most three",
       {out("PV", "m", "100"), out("AV", "m", "200"), out("X", "m", "300"), out("Y", "m", "400")},
       Texts{"PV", "AV", "X"}},
      {"main not numeric: the first numeric",
       {out("PV", "m", "\"text\""), out("AV", "m", "200"), out("X", "m", "300")},
       Texts{"AV", "X"}},
      {"no numbers: entries of the main list first",
       {out("q", "", "[1, 2]"), out("PV", "", "[0.1, 0.2, 0.3, 0.4, 0.5]")},
       Texts{"PV[1]", "PV[2]", "PV[3]", "PV[4]"}},
      {"a list of 7 is passed over", {out("PV", "", "[1, 2, 3, 4, 5, 6, 7]"), out("q", "", "[1]")}, Texts{"q[1]"}},
      {"a list holding a text is passed over", {out("PV", "", "[1, \"a\"]")}, Texts{}},
  };
  for (const auto& c : cases) EXPECT_EQ(ref_texts(tracked_refs(c.outputs, "PV")), c.refs) << c.what;
}

TEST(HeadlineOutput, FirstShortTextThatIsNoExactFormOrForm) {
  const struct {
    const char* what;
    std::vector<FigureOutput> outputs;
    std::optional<std::string> headline;
  } cases[] = {
      {"a boolean", {out("n", "", "3"), out("ok", "", "true")}, "ok"},
      {"_exact passed over", {out("ok_exact", "", "true"), out("verdict", "", "\"big\"")}, "verdict"},
      {"form passed over", {out("formula", "", "\"a & b\""), out("sat", "", "false")}, "sat"},
      {"form anywhere in the name", {out("transform", "", "true")}, std::nullopt},
      {"the only boolean, exact", {out("n", "", "3"), out("sat_exact", "", "true")}, std::nullopt},
      {"exact not at the end", {out("exactly", "", "\"yes\"")}, "exactly"},
      {"49 characters", {out("note", "", "\"" + std::string(49, 'a') + "\"")}, std::nullopt},
      {"empty text", {out("note", "", "\"\""), out("ok", "", "false")}, "ok"},
  };
  for (const auto& c : cases) EXPECT_EQ(headline_output(c.outputs), c.headline) << c.what;
}

// Draws each key with x = 1 and leaves every optional argument empty, so the order of the kept
// figures depends only on the procedure's outputs.
class FigureOrder : public ::testing::Test {
 protected:
  Pack pack = figure_test::figure_pack();
  figure_test::ManualClock clock;

  std::vector<Figure> draw(const std::string& key) {
    return draw_figures(pack, key, {text_input("x", "1")}, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                        clock.hooks());
  }
  std::vector<std::string> titles(const std::string& key) {
    std::vector<std::string> out;
    for (const Figure& f : draw(key)) out.push_back(f.title);
    return out;
  }
};

// Computed lists, a matrix and an object: three of the batch would draw, and
// only the first two are kept.
TEST_F(FigureOrder, TheBatchKeepsItsFirstTwo) {
  EXPECT_EQ(titles("f_many"), (std::vector<std::string>{"V against T", "The table, as computed (3 x 4)"}));
}

// With nothing else drawn: values side by side (two of one unit), then the
// bars of a one-member object, then a single value; the first that draws ends
// the asking.
TEST_F(FigureOrder, FallbacksInTheirOrder) {
  using Titles = std::vector<std::string>;
  EXPECT_EQ(titles("f_pair"), Titles{"The computed values side by side"});
  EXPECT_EQ(titles("f_one_object"), Titles{"The computed shares"});
  const std::vector<Figure> one = draw("f_one");
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one[0].title, "The count, as computed");
  // rfind with position 0 checks that the caption starts with the answer sentence, which names the
  // output and its meaning.
  EXPECT_EQ(one[0].caption.rfind("The answer for your inputs: n (the count) = 5.", 0), 0u) << one[0].caption;
}

}  // namespace
}  // namespace qv::figures
