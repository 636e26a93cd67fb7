/*
 * Checks the helpers that read fixed wordings from a model's terms. contains_run finds a phrase as
 * consecutive words. wording_notes lists wordings this reader does not read. stated_situations and
 * role_default_notes turn wordings into situation tags and notes. find_asked_label picks the label
 * of the asked quantity, and implied_values turns wordings into stated values. Every question is
 * split by phrase_words first, the same splitting the helpers work on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ask/reader_terms.hpp"
#include "ask/word_tests.hpp"
#include "relation_fixtures.hpp"

namespace qv::ask {
namespace {

Words words(std::string_view text) { return phrase_words(text); }

TEST(ReaderTerms, PhrasesOccurWordAfterWord) {
  struct Case { std::string phrase, question; bool found; };
  const std::vector<Case> cases = {
      {"brakes at", "the car brakes at 10 m/s", true},
      {"brakes at", "the car brakes hard at 10 m/s", false},
      {"at brakes", "the car brakes at 10 m/s", false},
      {"sum_insured", "the sum-insured is 5", true},
      {"a b c", "a b", false},
      {"", "a b", false},
  };
  // "sum_insured" matches "sum-insured" because phrase_words splits both into the same words. An
  // empty phrase, or one longer than the question, never matches.
  for (const Case& c : cases) EXPECT_EQ(contains_run(words(c.phrase), words(c.question)), c.found) << c.phrase;
}

TEST(ReaderTerms, WordingNotes) {
  const Pack model = ask_test::relation_model();
  struct Case { std::string question; std::vector<std::string> notes; };
  const std::string prefix = "the wording '", suffix = "' is not read by this reader";
  const std::vector<Case> cases = {
      {"it decelerates hard", {prefix + "decelerat" + suffix}},
      {"the car brakes at 5", {prefix + "brakes at" + suffix}},
      {"the car brakes then at 5", {}},
      {"with air resistance", {prefix + "air resistance" + suffix}},
      {"with airs resistance", {}},
      {"the peak", {prefix + "peak" + suffix}},
      {"the peaks", {}},
      {"maximum height with air resistance, decelerating",
       {prefix + "air resistance" + suffix, prefix + "decelerat" + suffix, prefix + "maximum height" + suffix}},
  };
  // A stem such as decelerat matches any word that starts with it, so both "decelerates" and
  // "decelerating" hit it. Whole wordings such as peak must match exactly, so "peaks" does not.
  // Notes do not follow the question's order, as the last case shows.
  for (const Case& c : cases) EXPECT_EQ(wording_notes(words(c.question), model.terms), c.notes) << c.question;
  // A JSON list of numbers in place of the terms gives no notes.
  EXPECT_TRUE(wording_notes(words("decelerates"), ask_test::json("[1, 2]")).empty());
}

TEST(ReaderTerms, StatedSituationsAndTheirNotes) {
  const Pack model = ask_test::relation_model();
  const Dim force = model.kinds.at("force").dim;
  EXPECT_EQ(stated_situations(words("starts from rest on the moon"), {}, model.kinds, model.terms),
            (Situations{"accelerated", "non_earth"}));
  EXPECT_EQ(stated_situations(words("calmly"), {Dim(), force, force}, model.kinds, model.terms),
            (Situations{"force_stated", ""}));  // "calmly" states the empty tag
  EXPECT_EQ(stated_situations(words("calm"), {Dim()}, model.kinds, model.terms), Situations{});
  // A null terms value yields no situations, even for a wording that states one elsewhere.
  EXPECT_TRUE(stated_situations(words("from rest"), {force}, model.kinds, JsonValue()).empty());
  const std::string note = "the wording sets which state a stated quantity belongs to";
  // Each tag adds its own number of notes: accelerated adds two and force_stated one, while an
  // unknown tag adds none.
  EXPECT_EQ(role_default_notes({"accelerated"}, model.terms), (std::vector<std::string>{note, note}));
  EXPECT_EQ(role_default_notes({"accelerated", "force_stated"}, model.terms), (std::vector<std::string>{note, note, note}));
  EXPECT_TRUE(role_default_notes({"other"}, model.terms).empty());
}

TEST(ReaderTerms, TheAskedLabel) {
  const Pack model = ask_test::relation_model();
  const auto label = [&](std::string_view asked) {
    const std::optional<AskedLabel> l = find_asked_label(words(asked), model.labels);
    return l ? l->kind + "/" + l->role : std::string("-");
  };
  EXPECT_EQ(label("acceleration due to gravity"), "acceleration/gravity");
  EXPECT_EQ(label("acceleration"), "acceleration/plain");
  EXPECT_EQ(label("final speed"), "speed/final");
  EXPECT_EQ(label("mass weight"), "-");  // two one-word labels of different kinds
  // The two-word label "final speed" is picked even though the one-word label mass also occurs.
  EXPECT_EQ(label("final speed and mass"), "speed/final");
  EXPECT_EQ(label("nothing"), "-");
  // The returned label also carries the words it matched.
  EXPECT_EQ(find_asked_label(words("final speed"), model.labels)->words, (Words{"final", "speed"}));
}

TEST(ReaderTerms, ImpliedValues) {
  const Pack model = ask_test::relation_model();
  EXPECT_EQ(implied_values(words("dropped from a tower"), model.terms),
            (std::vector<ImpliedValue>{{"speed", "initial", "0.0 m/s"}, {"acceleration", "gravity", "9.80665 m/s^2"}}));
  // A value written as a text has no number to give.
  EXPECT_TRUE(implied_values(words("in free fall"), model.terms).empty());
  // A value without a unit prints with a trailing space after the number.
  EXPECT_EQ(implied_values(words("at rest"), model.terms), (std::vector<ImpliedValue>{{"speed", "plain", "0.0 "}}));
  EXPECT_TRUE(kind_dimension(model.kinds, "speed"));
  // Kind names are looked up case-sensitively.
  EXPECT_FALSE(kind_dimension(model.kinds, "Speed"));
}

}  // namespace
}  // namespace qv::ask
