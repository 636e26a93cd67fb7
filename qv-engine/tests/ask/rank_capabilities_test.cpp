/*
 * Tests rank_capabilities, which scores indexed procedures against groups of weighted query terms,
 * and rank_candidates_sort. A shared index of 91 one-word procedures is built once. The scores are
 * asserted as exact float values, so changing a field weight, the name bonus or the per-term
 * factor shows up here.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "ask/build_reader_index.hpp"
#include "ask/candidate.hpp"
#include "ask/rank_capabilities.hpp"
#include "ask_fixtures.hpp"

namespace qv::ask {
namespace {

using ask_test::procedure;

// 91 procedures "act_p{k}" named by one word of their own, "w{k}".
const ReaderIndex& ninety_one() {
  // Allocated once and never freed, so the returned reference stays valid for every test.
  // Procedure 3 repeats its name word as a keyword. Procedures 4 and 5 share one keyword, which
  // creates a tie.
  static const ReaderIndex* index = [] {
    Pack pack;
    for (int k = 0; k < 91; ++k) {
      Procedure p = procedure(ask_test::numbered("act_p", k), ask_test::numbered("w", k), "");
      if (k == 3) p.keywords = {"w3"};
      if (k == 4) p.keywords = {"shared"};
      if (k == 5) p.keywords = {"shared"};
      pack.procedures.push_back(p);
    }
    return new ReaderIndex(build_reader_index(pack));
  }();
  return *index;
}

std::vector<std::string> keys(const ReaderIndex& index, const std::vector<RankedCapability>& ranked) {
  std::vector<std::string> out;
  for (const RankedCapability& r : ranked) out.push_back(index.docs[r.doc].key);
  return out;
}

TEST(RankCapabilities, NothingToRankGivesNothing) {
  EXPECT_TRUE(rank_capabilities(ninety_one(), {}).empty());
  EXPECT_TRUE(rank_capabilities(ReaderIndex{}, {{{"w1", 1.0f}}}).empty());
  EXPECT_TRUE(rank_capabilities(ninety_one(), {{{"unknown", 1.0f}}}).empty());
}

TEST(RankCapabilities, AnExactNameWordEarnsTheFullNameBonus) {
  const auto ranked = rank_capabilities(ninety_one(), {{{"w7", 1.0f}}});
  ASSERT_EQ(ranked.size(), 1u);
  EXPECT_EQ(ninety_one().docs[ranked[0].doc].key, "act_p7");
  // The name field weight, 4.0, times the per-term factor gives 18.087154. An exact weight-1 match
  // of a name word then adds a bonus of 4.0, for 22.087154.
  EXPECT_EQ(4.0f * 4.5217886f, 18.087154f);
  EXPECT_EQ(ranked[0].score, 22.087154f);
}

TEST(RankCapabilities, AGroupCountsOnceThroughItsBestField) {
  // w3 is in the name (4.0) and the keywords (3.0) of act_p3.
  const auto once = rank_capabilities(ninety_one(), {{{"w3", 1.0f}, {"w3", 0.5f}}});
  ASSERT_EQ(once.size(), 1u);
  // Both terms of the group hit w3, but only the best field counts: the name at weight 1, plus the
  // bonus. The keyword's 3.0 is not added.
  EXPECT_EQ(once[0].score, 4.0f * 4.5217886f + 4.0f);
  // The same term in two groups counts twice.
  const auto twice = rank_capabilities(ninety_one(), {{{"w3", 1.0f}}, {{"w3", 1.0f}}});
  // Each group adds its own name score, but the bonus of 4.0 is added once.
  EXPECT_EQ(twice[0].score, (0.0f + 18.087154f + 18.087154f) + 4.0f);
  // An empty group adds nothing.
  const auto empty_group = rank_capabilities(ninety_one(), {{}, {{"w3", 1.0f}}});
  EXPECT_EQ(empty_group[0].score, once[0].score);
}

TEST(RankCapabilities, LooseMatchesEarnNoNameBonus) {
  const auto ranked = rank_capabilities(ninety_one(), {{{"w7", 0.85f}}});
  ASSERT_EQ(ranked.size(), 1u);
  // At weight 0.85 the name weight is scaled by 0.85 and no bonus is added.
  EXPECT_EQ(ranked[0].score, (4.0f * 0.85f) * 4.5217886f);
}

TEST(RankCapabilities, WeightsThatAreNotNumbersAreIgnored) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // A NaN weight drops its term, so a group holding only that term ranks nothing.
  EXPECT_TRUE(rank_capabilities(ninety_one(), {{{"w7", nan}}}).empty());
  const auto ranked = rank_capabilities(ninety_one(), {{{"w7", nan}, {"w7", 1.0f}}});
  ASSERT_EQ(ranked.size(), 1u);
  EXPECT_EQ(ranked[0].score, 22.087154f);
}

TEST(RankCapabilities, EqualScoresComeOutInKeyOrder) {
  // Equal scores are ordered by ascending key, and a key that is a prefix of another comes first.
  const auto shared = rank_capabilities(ninety_one(), {{{"shared", 1.0f}}});
  EXPECT_EQ(keys(ninety_one(), shared), (std::vector<std::string>{"act_p4", "act_p5"}));

  Pack pack;
  for (const char* key : {"act_gross_premium_reserve", "act_annuity_yield", "act_gross_premium", "act_annuity_certain"})
    pack.procedures.push_back(procedure(key, "Capability", "", {}));
  for (Procedure& p : pack.procedures) p.keywords = {"common"};
  const ReaderIndex index = build_reader_index(pack);
  EXPECT_EQ(keys(index, rank_capabilities(index, {{{"common", 1.0f}}})),
            (std::vector<std::string>{"act_annuity_certain", "act_annuity_yield", "act_gross_premium",
                                      "act_gross_premium_reserve"}));
}

Candidate scored(std::string key, float score) {
  Candidate c;
  c.key = std::move(key);
  c.score = score;
  return c;
}

// Higher scores come first, and equal scores are ordered by ascending key. An empty vector is
// accepted.
TEST(RankCandidatesSort, ScoreFirstThenKey) {
  std::vector<Candidate> none;
  rank_candidates_sort(none);
  EXPECT_TRUE(none.empty());

  std::vector<Candidate> c = {scored("act_perpetuity", 5.5f), scored("act_annuity_certain", 7.25f), scored("act_accumulated_value", 5.5f)};
  rank_candidates_sort(c);
  EXPECT_EQ(c[0].key, "act_annuity_certain");
  EXPECT_EQ(c[1].key, "act_accumulated_value");
  EXPECT_EQ(c[2].key, "act_perpetuity");

  std::vector<Candidate> prefix = {scored("act_gross_premium_reserve", 1.0f), scored("act_gross_premium", 1.0f)};
  rank_candidates_sort(prefix);
  EXPECT_EQ(prefix[0].key, "act_gross_premium");
}

}  // namespace
}  // namespace qv::ask
