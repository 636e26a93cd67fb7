/*
 * Tests the capability search from query words to ranked JSON. It covers how one query word
 * expands into weighted index terms, the bounded edit distance, how a query splits into search
 * groups, and the result objects with their scores, bonuses and snippets. terms renders a group as
 * "term:weight" pairs, and one_word_score recomputes the expected score of a single exact word.
 * The final test checks that engine_search on a pack gives the same text as search_capabilities on
 * an index built directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ask/build_reader_index.hpp"
#include "ask/capability_search.hpp"
#include "ask/expand_query_word.hpp"
#include "ask_fixtures.hpp"
#include "lib/engine_search.hpp"
#include "text/unicode.hpp"

namespace qv::ask {
namespace {

using ask_test::interest_model;
using ask_test::json;
using ask_test::procedure;
using Vocab = std::vector<std::string>;

std::string terms(const TermGroup& group) {
  std::string out;
  // to_string prints six decimals, so the first four characters give "0.85" or "1.00"; this holds
  // only for weights below ten.
  for (const QueryTerm& t : group) out += t.term + ":" + std::to_string(t.weight).substr(0, 4) + " ";
  return out;
}

TEST(ExpandQueryWord, ExactPrefixAndNearWords) {
  const Vocab annu = {"amount", "annual", "annuities", "annuity"};
  // The expected weights: exact 1.00, prefix 0.85 for an open word and 0.70 otherwise, and one
  // edit 0.65. "amount" does not start with "annu" and is absent.
  EXPECT_EQ(terms(expand_query_word(annu, "annu", true)), "annual:0.85 annuities:0.85 annuity:0.85 ");
  EXPECT_EQ(terms(expand_query_word(annu, "annu", false)), "annual:0.70 annuities:0.70 annuity:0.70 ");
  EXPECT_EQ(terms(expand_query_word(annu, "annuity", false)), "annuity:1.00 ");
  EXPECT_EQ(terms(expand_query_word(annu, "anual", false)), "annual:0.65 ");

  const Vocab rates = {"interest", "interests", "premium"};
  EXPECT_EQ(terms(expand_query_word(rates, "premum", false)), "premium:0.65 ");
  // "interests" is two insertions from "interst" and gets 0.50.
  EXPECT_EQ(terms(expand_query_word(rates, "interst", false)), "interest:0.65 interests:0.50 ");
  EXPECT_EQ(terms(expand_query_word(rates, "premiun", true)), "premium:0.65 ");

  const Vocab short_words = {"p", "pv", "pva", "pvb", "pw"};
  EXPECT_EQ(terms(expand_query_word(short_words, "pv", false)), "pv:1.00 ");
  // Only the open "pv" reaches its longer words, and "pw" is not among them. Even when open, "p"
  // gets no prefix terms.
  EXPECT_EQ(terms(expand_query_word(short_words, "pv", true)), "pv:1.00 pva:0.85 pvb:0.85 ");
  EXPECT_EQ(terms(expand_query_word(short_words, "p", true)), "p:1.00 ");
  EXPECT_EQ(terms(expand_query_word(short_words, "pva", false)), "pva:1.00 ");  // no edit distance below 4
  EXPECT_TRUE(expand_query_word({}, "annuity", true).empty());
  EXPECT_TRUE(expand_query_word(annu, "", true).empty());
}

TEST(ExpandQueryWord, KeepsFortyTermsByWeightThenTerm) {
  Vocab vocab;
  // Sixty words "rate100" to "rate159", plus "rate" and "rato", sorted.
  for (int k = 0; k < 60; ++k) vocab.push_back(ask_test::numbered("rate", 100 + k));
  vocab.push_back("rate");
  vocab.push_back("rato");
  std::sort(vocab.begin(), vocab.end());
  const TermGroup group = expand_query_word(vocab, "rate", true);
  // The cap keeps 40 terms: "rate" at 1.00, then 39 prefix terms at 0.85 in term order, from
  // "rate100" to "rate138".
  ASSERT_EQ(group.size(), 40u);
  EXPECT_EQ(group[0].term, "rate");
  EXPECT_EQ(group[1].term, "rate100");
  EXPECT_EQ(group[39].term, "rate138");  // "rato" at 0.65 is cut
}

TEST(BoundedEditDistance, StopsOnceARowExceedsTheBound) {
  EXPECT_EQ(bounded_edit_distance(U"kitten", U"sitting", 3), 3u);
  // Above the bound the result is only known to exceed it, not exact.
  EXPECT_GT(bounded_edit_distance(U"kitten", U"sitting", 1), 1u);  // abandoned above the bound
  EXPECT_EQ(bounded_edit_distance(U"ab", U"ba", 2), 2u);           // a swap costs two
  EXPECT_EQ(bounded_edit_distance(U"", U"ab", 2), 2u);
}

TEST(SearchGroups, WordsPiecesStopWordsAndTheOpenLastWord) {
  const ReaderIndex index = build_reader_index(interest_model());
  // The expected counts: 3 groups for "Kaplan-Meier" and 2 for "a-due". A lone stop word gives
  // none.
  EXPECT_EQ(search_groups(index, "Kaplan-Meier").size(), 3u);
  EXPECT_EQ(search_groups(index, "a-due").size(), 2u);
  EXPECT_EQ(search_groups(index, "the ").size(), 0u);
  EXPECT_EQ(search_groups(index, "an perpetuity").size(), 1u);
  // Placed last, "an" is the open last word and yields a group; placed first, it is dropped like
  // other stop words.
  EXPECT_EQ(search_groups(index, "perpetuity an").size(), 2u);  // "an" is the open last word
  std::string fourteen;
  for (int k = 0; k < 14; ++k) fourteen += ask_test::numbered("word", k) + " ";
  // Fourteen words give only 12 groups.
  EXPECT_EQ(search_groups(index, fourteen).size(), 12u);
  // Only 200 characters are read: a hyphenated word past them adds nothing.
  EXPECT_EQ(search_groups(index, std::string(199, ' ') + "ab-cd").size(), 1u);
}

TEST(SearchGroups, TheTwelfthWordIsOpenUnlessTheTextEndsInABlank) {
  const ReaderIndex index = build_reader_index(interest_model());
  std::string words;
  for (int k = 0; k < 11; ++k) words += "zz ";
  // With 11 filler words, "accum" is twelfth and open (0.85). A trailing blank closes it (0.70),
  // while a thirteenth word is dropped and leaves it open.
  EXPECT_EQ(terms(search_groups(index, words + "accum").back()), "accumulated:0.85 ");
  EXPECT_EQ(terms(search_groups(index, words + "accum ").back()), "accumulated:0.70 ");
  EXPECT_EQ(terms(search_groups(index, words + "accum perpetuity").back()), "accumulated:0.85 ");
}

std::vector<std::string> result_keys(const std::string& text) {
  std::vector<std::string> out;
  const JsonValue results = json(text);
  for (const JsonValue& r : results.as_array()) out.push_back(r.find("key")->as_string());
  return out;
}

TEST(SearchCapabilities, EmptyAndUnmatchedQueriesFindNothing) {
  const ReaderIndex index = build_reader_index(interest_model());
  // Blank text, a lone stop word, an unknown word and even a capability's own key all give the
  // empty array.
  for (const char* query : {"", "   ", "the ", "act_perpetuity", "qqqqqq"})
    EXPECT_EQ(search_capabilities(index, query, 60), "[]") << query;
  EXPECT_EQ(search_capabilities(index, "perpetuity", 0), "[]");
  EXPECT_EQ(search_capabilities(ReaderIndex{}, "perpetuity", 60), "[]");
  // On its own, "the" is open and prefix-matches "theory".
  EXPECT_NE(search_capabilities(index, "the", 60), "[]");  // open: "theory"
}

TEST(SearchCapabilities, ResultObjectsInTheirKeyOrder) {
  const ReaderIndex index = build_reader_index(interest_model());
  const std::string text = search_capabilities(index, "perpetuity", 1);
  const JsonValue results = json(text);
  ASSERT_EQ(results.as_array().size(), 1u);
  const JsonObject& r = results.as_array()[0].as_object();
  // A JsonObject keeps its pairs in order, so the six fields must appear as key, name, kind,
  // topic, score, snippet.
  ASSERT_EQ(r.size(), 6u);
  const std::vector<std::string> names = {"key", "name", "kind", "topic", "score", "snippet"};
  for (std::size_t k = 0; k < names.size(); ++k) EXPECT_EQ(r[k].first, names[k]);
  EXPECT_EQ(r[0].second.as_string(), "act_perpetuity");
  EXPECT_EQ(r[1].second.as_string(), "Present value of a perpetuity");
  EXPECT_EQ(r[2].second.as_string(), "procedure");
  EXPECT_EQ(r[3].second.as_string(), "interest theory / annuities-certain");
  EXPECT_EQ(r[5].second.as_string(), "Perpetuity: i = 0.05");
  EXPECT_TRUE(text.starts_with(R"([{"key":"act_perpetuity","name":"Present value of a perpetuity","kind":)"));
}

// The score of a capability reached by one exact word, computed as the
// ranking and the search bonuses say.
float one_word_score(const ReaderIndex& index, std::size_t doc, const std::string& word, float name_text_bonus) {
  // The expected score is built in three parts. The base is 4 times weight 1 times the word's idf.
  // The name cover adds 4 times the idf of the matching name words over the name's idf sum. The
  // fuzzy cover adds 3 times the count of matching name words over the number of name words.
  const float idf = index.idf.at(word);
  const NameTerms& name = index.name_terms[doc];
  float covered = 0.0f;
  for (const std::string& w : name.words)
    if (w == word) covered += index.idf.at(w);
  float score = 4.0f * 1.0f * idf;
  score = score + (covered * 4.0f) / name.idf_sum;
  float fuzzy = 0.0f;
  for (const std::string& w : name.words) fuzzy += w == word ? 1.0f : 0.0f;
  score = score + (fuzzy * 3.0f) / static_cast<float>(name.words.size());
  return score + name_text_bonus;
}

TEST(SearchCapabilities, NameTextAndKeyBonuses) {
  const ReaderIndex index = build_reader_index(interest_model());
  const JsonValue named = json(search_capabilities(index, "perpetuity", 60));
  // Since "perpetuity" appears in the name text, a bonus of 3.0 applies to document 1, the
  // perpetuity.
  EXPECT_EQ(named.as_array()[0].find("score")->as_double(), printed_score(one_word_score(index, 1, "perpetuity", 3.0f)));

  const JsonValue keyed = json(search_capabilities(index, "act perpetuity", 60));
  EXPECT_EQ(keyed.as_array()[0].find("key")->as_string(), "act_perpetuity");
  const float act = 3.5f * index.idf.at("act");
  // The query matches the key "act_perpetuity", so the larger bonus of 10.0 replaces 3.0, and
  // "act" adds 3.5 times its idf.
  const float perpetuity = one_word_score(index, 1, "perpetuity", 10.0f);
  // "act" counts in every document; it is not a name word.
  EXPECT_NEAR(*keyed.as_array()[0].find("score")->as_double(), printed_score(perpetuity + act), 0.0015);

  // Two characters are too few for the name text bonus.
  const JsonValue pe = json(search_capabilities(index, "pe", 60));
  EXPECT_FALSE(pe.as_array().empty());
}

TEST(SearchCapabilities, PrefixMatchesEarnThePartialNameCover) {
  Pack pack;
  pack.procedures = {procedure("act_x", "Alpha beta")};
  const ReaderIndex index = build_reader_index(pack);
  // Both name words matched by prefix only: 3.0 x 0.85 of fuzzy cover, no exact name bonus.
  const JsonValue r = json(search_capabilities(index, "alph bet", 60));
  // "alph" is closed (0.70) and "bet" is open (0.85). With no exact word there is no name cover,
  // and the fuzzy cover averages the two weights times 3 over the two name words.
  const float base = (4.0f * 0.7f) * index.idf.at("alpha") + (4.0f * 0.85f) * index.idf.at("beta");
  const float fuzzy = ((0.7f + 0.85f) * 3.0f) / 2.0f;
  EXPECT_EQ(r.as_array()[0].find("score")->as_double(), printed_score(base + fuzzy));
}

TEST(SearchCapabilities, MisspeltWordsStillFindTheirCapability) {
  const ReaderIndex index = build_reader_index(interest_model());
  // Each query is one or two edits per word from a name word, or an open prefix in "perp".
  EXPECT_EQ(result_keys(search_capabilities(index, "acumulated value", 60)).front(), "act_accumulated_value");
  EXPECT_EQ(result_keys(search_capabilities(index, "perpetuty", 60)).front(), "act_perpetuity");
  EXPECT_EQ(result_keys(search_capabilities(index, "anuity yild", 60)).front(), "act_annuity_yield");
  EXPECT_EQ(result_keys(search_capabilities(index, "perp", 60)).front(), "act_perpetuity");
}

TEST(SearchCapabilities, SnippetsAreCutAtOneHundredAndSixtyCharacters) {
  Pack pack;
  const std::string exact(159, 'x');
  // The 161-character text is cut to 160 characters plus an ellipsis, giving 161. The
  // 160-character text is kept whole.
  pack.procedures = {procedure("act_a", "Alpha", "", {"alpha " + std::string(155, 'y')}),  // 161 characters
                     procedure("act_b", "Beta", "", {"beta " + std::string(155, 'z')}),    // 160 characters
                     procedure("act_c", "Gamma", "", {"no shared word"}, "the method")};
  const ReaderIndex index = build_reader_index(pack);
  const auto snippet = [&](const std::string& query) {
    return json(search_capabilities(index, query, 1)).as_array()[0].find("snippet")->as_string();
  };
  const std::string alpha = snippet("alpha");
  EXPECT_EQ(utf8_length(alpha), 161u);
  EXPECT_TRUE(alpha.ends_with("y\u2026"));
  EXPECT_EQ(snippet("beta"), "beta " + std::string(155, 'z'));
  // The gamma query shares no word with the gamma template, so the snippet falls back to the
  // method text.
  EXPECT_EQ(snippet("gamma"), "the method");  // no sentence shares a word: the method
}

TEST(PrintedScore, ThreeDecimalsAlwaysWithAFraction) {
  // Scores print with three decimals and drop trailing zeros, but keep at least one fraction
  // digit, as in "3.0".
  EXPECT_EQ(json_number_text(printed_score(12.3456f)), "12.346");
  EXPECT_EQ(json_number_text(printed_score(3.0f)), "3.0");
  EXPECT_EQ(json_number_text(printed_score(7.5f)), "7.5");
  EXPECT_EQ(printed_score(0.0005f), 0.001);  // halves away from zero (0.0005f lies just above)
}

TEST(SearchCapabilities, HostileQueriesReturnPromptlyWithinTheLimits) {
  const ReaderIndex index = build_reader_index(interest_model());
  const std::string megabyte(1 << 20, 'a');
  // A megabyte of one letter gives the empty array.
  EXPECT_EQ(search_capabilities(index, megabyte, 60), "[]");
  std::string words;
  for (int k = 0; k < 10000; ++k) words += "perpetuity ";
  EXPECT_EQ(result_keys(search_capabilities(index, words, 60)).front(), "act_perpetuity");
  std::string garbage;
  // Invalid UTF-8 bytes are mixed with "perp"; the output must still be valid UTF-8 and must still
  // find a result.
  for (int k = 0; k < 1000; ++k) garbage += "\xff\xfe\xc3 perp\xe2\x82";
  const std::string text = search_capabilities(index, garbage, 60);
  EXPECT_TRUE(utf8_valid(text));
  EXPECT_FALSE(json(text).as_array().empty());
  std::string brackets(1 << 16, '[');
  EXPECT_EQ(search_capabilities(index, brackets, 60), "[]");
}

TEST(EngineSearch, SearchesTheModelsSharedIndex) {
  // The pack is allocated once and never freed, so it lives as long as the index engine_search
  // caches for it.
  static const Pack* pack = new Pack(interest_model());  // outlives the cached index
  const ReaderIndex own = build_reader_index(*pack);
  for (const char* query : {"perpetuity", "annu", "", "acumulated value"})
    EXPECT_EQ(engine_search(*pack, query, 60), search_capabilities(own, query, 60)) << query;
  EXPECT_EQ(result_keys(engine_search(*pack, "annuity", 1)).size(), 1u);
}

}  // namespace
}  // namespace qv::ask
