/*
 * Checks the centred column geometry and its rounding to 32nds, when the reading card is shown,
 * which condition tree is used, the capability eyebrow text, and the Unicode-aware trim and
 * upper-case helpers.
 */
#include "pages/central_area.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "json/json.hpp"
#include "pages/page_helpers.hpp"

namespace qv::app {
namespace {

// Up to 1194 points the column keeps a 7-point gap on each side: 1000 gives 986, and 300 gives
// 286. Past that the width stays 1180 and the gap takes half the rest, so 2000 gives (2000 − 1180)
// / 2 = 410.
TEST(CentredColumn, NarrowerThanTheAreaAndAtMost1180) {
  const struct {
    float available, gap, width;
  } cases[] = {{1000, 7, 986}, {1194, 7, 1180}, {2000, 410, 1180}, {300, 7, 286}};
  for (const auto& c : cases) {
    const ColumnGeometry g = centred_column(c.available);
    EXPECT_FLOAT_EQ(g.left_gap, c.gap) << c.available;
    EXPECT_FLOAT_EQ(g.width, c.width) << c.available;
  }
  // Rounding is to the nearest 1/32: 410.3 × 32 = 13129.6 rounds to 13130, which is 410.3125.
  EXPECT_FLOAT_EQ(round_to_32nds(7.0f), 7.0f);
  EXPECT_FLOAT_EQ(round_to_32nds(0.015625f), 0.03125f);  // half of 1/32 goes up
  EXPECT_FLOAT_EQ(round_to_32nds(0.015f), 0.0f);
  EXPECT_FLOAT_EQ(round_to_32nds(410.3f), 410.3125f);
}

std::shared_ptr<const std::string> model_id(const char* id) { return std::make_shared<const std::string>(id); }

// Builds an App whose reading has act_own as its hit and act_alt as its one alternative, with no
// reading_capability set.
App app_with_reading() {
  auto [sender, receiver] = WorkerChannel::make();
  App app(std::move(sender), std::move(receiver));
  qv::desk::Reading reading;
  reading.hit.model = model_id("actuarial_science");
  reading.hit.capability = "act_own";
  qv::desk::SearchHit alt;
  alt.model = model_id("actuarial_science");
  alt.capability = "act_alt";
  reading.alternatives = {alt};
  app.reading = reading;
  return app;
}

// The card shows only when reading_capability names this page and that page is the reading's hit
// (own_reading) or one of its alternatives. It is gone once the reading is reset.
TEST(ReadingCardChoice, OnlyOnThePageTheReadingFilled) {
  App app = app_with_reading();
  EXPECT_FALSE(reading_card_choice(app, "actuarial_science", "act_own").shown);  // opened another way

  app.reading_capability = CapabilityRef{"actuarial_science", "act_own"};
  ReadingCardChoice own = reading_card_choice(app, "actuarial_science", "act_own");
  EXPECT_TRUE(own.shown);
  EXPECT_TRUE(own.own_reading);
  EXPECT_FALSE(reading_card_choice(app, "actuarial_science", "act_alt").shown);
  EXPECT_FALSE(reading_card_choice(app, "other", "act_own").shown);

  app.reading_capability = CapabilityRef{"actuarial_science", "act_alt"};
  ReadingCardChoice alt = reading_card_choice(app, "actuarial_science", "act_alt");
  EXPECT_TRUE(alt.shown);
  EXPECT_FALSE(alt.own_reading);

  app.reading_capability = CapabilityRef{"actuarial_science", "act_elsewhere"};
  EXPECT_FALSE(reading_card_choice(app, "actuarial_science", "act_elsewhere").shown);

  app.reading_capability = CapabilityRef{"actuarial_science", "act_own"};
  app.reading.reset();
  EXPECT_FALSE(reading_card_choice(app, "actuarial_science", "act_own").shown);
}

// std::get throws if the text does not parse.
JsonValue parse(const char* text) { return std::get<JsonValue>(json_parse(text)); }

TEST(ConditionTree, OnlyAGivenTreeThatValidates) {
  qv::desk::CapData cap;
  cap.conditions = {JsonValue::string("i > 0"), JsonValue::string("n >= 1"), JsonValue::string("v < 1"),
                    JsonValue::string("x")};
  // Four conditions but only three trees, so index 3 has no entry in cond_math.
  cap.cond_math = {parse(R"(["g",[["i","i"],["o",">"],["n","0"]]])"), std::nullopt, parse(R"(["s","wide"])")};
  EXPECT_NE(condition_tree(cap, 0), nullptr);
  EXPECT_EQ(condition_tree(cap, 1), nullptr);  // absent
  EXPECT_EQ(condition_tree(cap, 2), nullptr);  // fails validation
  EXPECT_EQ(condition_tree(cap, 3), nullptr);  // beyond the list
}

// An unknown model id is upper-cased as it stands, while a known one uses its display name. The
// model and topic are joined by a middle dot.
TEST(CapabilityEyebrow, ModelDisplayAndTopicInUpperCase) {
  EXPECT_EQ(capability_eyebrow("no_such_model", "Interest theory"), "NO_SUCH_MODEL \u00b7 INTEREST THEORY");
  EXPECT_EQ(capability_eyebrow("actuarial_science", "Interest theory"),
            "ACTUARIAL SCIENCE AND INSURANCE \u00b7 INTEREST THEORY");
}

// Trimming removes Unicode blanks such as the ideographic, no-break and em spaces, not only ASCII
// ones. Upper-casing maps ß to SS.
TEST(TextHelpers, TrimAndUpperCase) {
  EXPECT_EQ(trim_white("\u3000 \tannuity due\u00a0\n"), "annuity due");
  EXPECT_EQ(trim_white(" \u2003 "), "");
  EXPECT_EQ(trim_white(""), "");
  EXPECT_EQ(upper_case("holds when"), "HOLDS WHEN");
  EXPECT_EQ(upper_case("stra\u00dfe \u00e9t\u00e9"), "STRASSE \u00c9T\u00c9");  // full case mapping
}

}  // namespace
}  // namespace qv::app
