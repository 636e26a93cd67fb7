// The grid of a short answer over two inputs, drawn alone: cells that run
// out of budget stay blank without being read as inputs that admit no answer.
#include <gtest/gtest.h>

#include "figure_kinds_pack.hpp"
#include "figures/figure_kinds.hpp"

namespace qv::figures {
namespace {

using figure_test::text_input;

SweepCandidate amount(std::string name, double value) {
  SweepCandidate c;
  c.name = name;
  c.label = std::move(name);
  c.value = value;
  c.series = {OutputRef::whole("ok")};
  c.display_output = "ok";
  return c;
}

class TwoInputGrid : public ::testing::Test, protected figure_test::KindRequest {
 protected:
  // 30 samples: the base solve and a grid of 5 x 5, a from 0.375 to 2.625
  // and b from 0.35 to 2.45 around the entered 1.5 and 1.4.
  std::optional<FigureContent> grid(const std::string& slow, const std::string& low,
                                    const std::string& meaning = std::string()) {
    start("f_grid", {text_input("a", "1.5"), text_input("b", "1.4"), text_input("slow", slow), text_input("low", low)},
          30);
    if (!meaning.empty()) context.outputs.front().meaning = meaning;
    return two_input_grid_figure(*sampler, context, amount("a", 1.5), amount("b", 1.4));
  }
};

TEST_F(TwoInputGrid, CellsCutShortStayBlankAndAreNotCalledNoAnswer) {
  const std::string head = "Decision for ";
  const std::string middle =
      " 5 x 5 combinations of a and b around your inputs (the other inputs as entered); the ring marks your inputs, "
      "which give no.";
  const struct {
    const char* slow;  // a above this runs away
    const char* low;   // b below this is refused
    std::size_t cells;
    const char* note;
  } cases[] = {
      {"100", "0", 25, " Blank cells admit no answer."},
      {"2.5", "0", 20, " 5 combinations that would take too long to compute here are left blank."},
      {"2.5", "0.5", 16,
       " 5 combinations that would take too long to compute here are left blank; the other blank cells admit no "
       "answer."},
  };
  for (const auto& c : cases) {
    const std::optional<FigureContent> figure = grid(c.slow, c.low);
    ASSERT_TRUE(figure) << c.slow << " " << c.low;
    EXPECT_EQ(figure->description, head + std::to_string(c.cells) + middle + c.note);
  }
}

TEST_F(TwoInputGrid, TheTitleCutDropsTheBlankBeforeTheDots) {
  const std::optional<FigureContent> figure = grid("100", "0", std::string(46, 'a') + " " + std::string(10, 'b'));
  ASSERT_TRUE(figure);
  EXPECT_EQ(figure->title, "A" + std::string(45, 'a') + "... over a and b");
}

}  // namespace
}  // namespace qv::figures
