/*
 * Tests capability search through the engine and the hit lists it returns. `engine_search_count`
 * counts real engine calls, which exposes a one-entry cache keyed by the trimmed-at-front text and
 * the limit. Blank queries return nothing before the engine is reached. Hits are ranked by
 * `hit_before` and named by `catalogue_hit`, which prefers the catalogue's names and falls back to
 * the engine's.
 */
#include <gtest/gtest.h>

#include "search/search_capabilities.hpp"

namespace qv::desk {
namespace {

// Blank text, including tabs and a no-break space, returns an empty list and leaves the engine
// count unchanged.
TEST(SearchCapabilities, BlankQueriesNeverReachTheEngine) {
  const auto before = engine_search_count();
  EXPECT_TRUE(search_capabilities("", 60).empty());
  EXPECT_TRUE(search_capabilities(" \t\u00a0 ", 60).empty());
  EXPECT_EQ(engine_search_count(), before);
}

// Trace: a leading-blank variant reuses the cached entry. A trailing blank is a new key, and so is
// a new limit (60 to 6). Repeating that last query reuses the cache. Since only one entry is kept,
// each change replaces the previous one.
TEST(SearchCapabilities, OneEntryCacheKeyedByTextAndLimit) {
  auto first = search_capabilities("accumulated value", 60);
  ASSERT_FALSE(first.empty());
  auto count = engine_search_count();
  // Leading blanks are not part of the key; trailing ones are.
  EXPECT_EQ(search_capabilities("  accumulated value", 60).size(), first.size());
  EXPECT_EQ(engine_search_count(), count);
  search_capabilities("accumulated value ", 60);
  EXPECT_EQ(engine_search_count(), ++count);
  search_capabilities("accumulated value ", 6);
  EXPECT_EQ(engine_search_count(), ++count);
  auto again = search_capabilities("accumulated value ", 6);
  EXPECT_EQ(engine_search_count(), count);
  EXPECT_LE(again.size(), 6u);
}

TEST(SearchCapabilities, HitsAreNamedByTheCatalogueAndOrdered) {
  auto hits = search_capabilities("accumulated value", 60);
  ASSERT_FALSE(hits.empty());
  const SearchHit* found = nullptr;
  for (const auto& h : hits) {
    if (h.capability == "act_accumulated_value") found = &h;
  }
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->name, "Accumulated and present value of a single amount");
  EXPECT_EQ(found->topic, "Interest theory");
  EXPECT_EQ(found->model_display, "Actuarial Science and Insurance");
  EXPECT_EQ(*found->model, "actuarial_science");
  EXPECT_GT(found->score, 0.0f);
  // Sortedness check: no hit may rank before the hit ahead of it.
  for (std::size_t k = 1; k < hits.size(); ++k) EXPECT_FALSE(hit_before(hits[k], hits[k - 1]));
}

// Builds a hit with empty engine name and topic, so only id and score matter to the ordering.
SearchHit hit(std::string id, float score) {
  SearchHit h = catalogue_hit("actuarial_science", id, "", "", score);
  return h;
}

// Higher score comes first; equal scores order by capability id ascending, with a prefix before
// its extensions. Equal hits are not "before" each other, so the order is strict.
TEST(SearchCapabilities, HitOrder) {
  EXPECT_TRUE(hit_before(hit("b", 2.0f), hit("a", 1.0f)));
  EXPECT_TRUE(hit_before(hit("a", 1.0f), hit("b", 1.0f)));
  EXPECT_TRUE(hit_before(hit("act", 1.0f), hit("act_x", 1.0f)));
  EXPECT_FALSE(hit_before(hit("a", 1.0f), hit("a", 1.0f)));
  EXPECT_TRUE(hit_before(hit("a", 0.5f), hit("b", 0.0f)));
}

// Listed capabilities take the catalogue's name and topic over the engine's. Unlisted ones take
// the engine's name, or the id when that is empty. An unknown model shows its id as its display
// name.
TEST(CatalogueHit, FallsBackToTheEngineNames) {
  auto listed = catalogue_hit("actuarial_science", "act_accumulated_value", "engine name", "engine topic", 1.5f);
  EXPECT_EQ(listed.name, "Accumulated and present value of a single amount");
  EXPECT_EQ(listed.topic, "Interest theory");
  EXPECT_EQ(listed.model_display, "Actuarial Science and Insurance");
  EXPECT_EQ(listed.score, 1.5f);

  auto unlisted = catalogue_hit("actuarial_science", "act_unlisted", "engine name", "engine topic", 0.0f);
  EXPECT_EQ(unlisted.name, "engine name");
  EXPECT_EQ(unlisted.topic, "engine topic");
  EXPECT_EQ(unlisted.model_display, "Actuarial Science and Insurance");
  EXPECT_EQ(catalogue_hit("actuarial_science", "act_unlisted", "", "", 0.0f).name, "act_unlisted");

  auto other = catalogue_hit("other_model", "x", "", "t", 0.0f);
  EXPECT_EQ(other.model_display, "other_model");
  EXPECT_EQ(*other.model, "other_model");
}

}  // namespace
}  // namespace qv::desk
