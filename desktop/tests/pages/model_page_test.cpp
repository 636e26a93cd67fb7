/*
 * Checks two helpers of the model page: how many overview columns a width gets, and how capability
 * counts are worded for the header card and the About window. Test models come from `model`, which
 * gives every topic the same number of empty capabilities.
 */
#include "pages/model_page.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace qv::app {
namespace {

// One column per 360 points, held between one and three. So 720 gives two and 719.9 falls back to
// one, while 1500 (four by that rule) is held to three. Zero, negative and NaN widths all give
// one.
TEST(OverviewColumns, Per360PointsFromOneToThree) {
  const struct {
    float width;
    int columns;
  } cases[] = {{1000, 2}, {300, 1}, {1500, 3}, {720, 2}, {719.9f, 1}, {0, 1}, {-50, 1}};
  for (const auto& c : cases) EXPECT_EQ(overview_columns(c.width), c.columns) << c.width;
  EXPECT_EQ(overview_columns(std::numeric_limits<float>::quiet_NaN()), 1);
}

qv::desk::IndexModel model(std::size_t topics, std::size_t caps_each, const char* version = "2.0") {
  qv::desk::IndexModel m;
  m.id = "actuarial_science";
  m.version = version;
  m.topics.resize(topics);
  for (auto& t : m.topics) t.caps.resize(caps_each);
  return m;
}

TEST(CountsLines, HeaderCardAndAboutWindow) {
  qv::desk::IndexModel entry = model(15, 6);
  entry.topics[0].caps.resize(7);  // 91 in all
  EXPECT_EQ(header_counts_line(entry), "91 capabilities in 15 topics \u00b7 version 2.0");
  EXPECT_EQ(about_counts_line({entry}),
            "91 capabilities in 15 topics (model version 2.0). The app with every TELVOR model is at "
            "https://telvor.example.");

  const qv::desk::IndexModel big = model(2, 617);  // 1234 capabilities
  EXPECT_EQ(header_counts_line(big), "1234 capabilities in 2 topics \u00b7 version 2.0");
  // The header prints the plain 1234, but the About line groups thousands as 1,234.
  EXPECT_EQ(about_counts_line({big}).substr(0, 34), "1,234 capabilities in 2 topics (mo");

  EXPECT_EQ(about_counts_line({}), "0 models, 0 capabilities.");
  EXPECT_EQ(about_counts_line({big, model(1, 3)}), "2 models, 1,237 capabilities.");
}

}  // namespace
}  // namespace qv::app
