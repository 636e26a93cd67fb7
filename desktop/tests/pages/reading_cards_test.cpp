/*
 * Tests the plain helpers behind reading cards: which hits are listed as other readings, copying a
 * whole reading, and the texts for values read from a question and for links to other readings.
 * Hits are built by `hit`, each with its own shared model string, and compared through `ids` as
 * model/capability strings.
 */
#include "pages/reading_cards.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace qv::app {
namespace {

using qv::desk::SearchHit;

SearchHit hit(const char* model, const char* capability, const char* name = "", const char* display = "") {
  SearchHit h;
  h.model = std::make_shared<const std::string>(model);
  h.capability = capability;
  h.name = name;
  h.model_display = display;
  return h;
}

std::vector<std::string> ids(const std::vector<SearchHit>& hits) {
  std::vector<std::string> out;
  for (const SearchHit& h : hits) out.push_back(std::string(hit_model(h)) + "/" + h.capability);
  return out;
}

// The reading's own hit is actuarial_science/act_own. Its last alternative reuses the capability
// id act_own under another model, so a match needs the model and the capability together.
qv::desk::Reading reading_with_alternatives() {
  qv::desk::Reading r;
  r.hit = hit("actuarial_science", "act_own");
  r.alternatives = {hit("actuarial_science", "act_alt1"), hit("other_model", "act_alt2"),
                    hit("other_model", "act_own")};
  return r;
}

// The candidates are the reading's own hit followed by its alternatives in order. Only the one
// equal to the page's model and capability is left out.
TEST(OtherReadings, LeaveOutOnlyThePageItself) {
  const qv::desk::Reading r = reading_with_alternatives();
  EXPECT_EQ(ids(other_readings(r, "actuarial_science", "act_own")),
            (std::vector<std::string>{"actuarial_science/act_alt1", "other_model/act_alt2", "other_model/act_own"}));
  EXPECT_EQ(ids(other_readings(r, "actuarial_science", "act_alt1")),
            (std::vector<std::string>{"actuarial_science/act_own", "other_model/act_alt2", "other_model/act_own"}));
  // A page that matches none keeps all four. A reading with no alternatives, shown on its own
  // page, leaves none.
  EXPECT_EQ(other_readings(r, "actuarial_science", "act_unrelated").size(), 4u);
  qv::desk::Reading alone;
  alone.hit = hit("actuarial_science", "act_own");
  EXPECT_TRUE(other_readings(alone, "actuarial_science", "act_own").empty());
}

TEST(CloneReading, CopiesEveryPart) {
  qv::desk::Reading r = reading_with_alternatives();
  r.inputs = {{"P", "1000", "USD"}};
  r.message = "Give the rate.";
  r.needs = {"i"};
  r.target = "v";
  r.outcome = qv::Outcome::NeedsInput;
  const qv::desk::Reading copy = clone_reading(r);
  EXPECT_EQ(ids(copy.alternatives), ids(r.alternatives));
  EXPECT_EQ(copy.inputs[0].unit, "USD");
  EXPECT_EQ(copy.message, r.message);
  EXPECT_EQ(copy.needs, r.needs);
  EXPECT_EQ(copy.target, r.target);
  EXPECT_EQ(copy.outcome, r.outcome);
  EXPECT_EQ(copy.answered, r.answered);
}

TEST(ReadingTexts, ValuesReadAndLinks) {
  EXPECT_EQ(read_values_text({}), "");
  // Each value is followed by its unit after a blank, and an empty unit adds nothing. The list is
  // joined with commas and ends with a full stop.
  EXPECT_EQ(read_values_text({{"P", "1000", "USD"}, {"i", "0.05", ""}, {"t", "10", "year"}}),
            "Read from the question: P = 1000 USD, i = 0.05, t = 10 year.");
  EXPECT_EQ(other_reading_text(hit("actuarial_science", "a", "Accumulated value", "Actuarial"), "actuarial_science"),
            "Accumulated value");
  // The model's display name is added in brackets only when the hit's model differs from the
  // page's.
  EXPECT_EQ(other_reading_text(hit("other_model", "a", "Accumulated value", "Other"), "actuarial_science"),
            "Accumulated value (Other)");
}

}  // namespace
}  // namespace qv::app
