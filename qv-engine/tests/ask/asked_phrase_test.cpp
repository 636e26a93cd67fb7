/*
 * Tests the asked-phrase and word helpers on tokenised questions. Each test holds a table of
 * questions and expectations and runs it in a loop, passing the question as the failure message.
 * Word lists are compared as strings built by joined. The last test also checks which inputs stay
 * open once values are placed, and which words an index built from interest_model records per
 * document.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ask/asked_phrase.hpp"
#include "ask/build_reader_index.hpp"
#include "ask/tokenize_question.hpp"
#include "ask/word_tests.hpp"
#include "ask_fixtures.hpp"

namespace qv::ask {
namespace {

// Joins with single spaces and adds none before the first word, so an empty part shows as a double
// space, as in "a  b".
std::string joined(const std::vector<std::string>& words) {
  std::string out;
  for (const std::string& w : words) {
    if (!out.empty()) out += ' ';
    out += w;
  }
  return out;
}

TEST(AskedPhrase, RangeRunsFromTheLastInstructionWordToTheNextSentenceMark) {
  struct Case { std::string question; std::size_t start, end; };
  // The range holds token positions with an exclusive end. For example, 4..8 in the first question
  // covers "What is the reserve", stops before "?", and skips the earlier sentence; empty text
  // gives 0..0.
  const std::vector<Case> cases = {
      {"Find the premium. What is the reserve?", 4, 8},
      {"the premium, what is it; more", 3, 6},
      {"Accumulated value: P = 1000", 0, 6},
      {"Compute", 0, 1},
      {"", 0, 0},
  };
  for (const Case& c : cases) {
    const std::vector<Token> t = tokenize_question(c.question);
    EXPECT_EQ(asked_range(t), (TokenRange{c.start, c.end})) << c.question;
  }
}

TEST(AskedPhrase, HeadAndQualifierWords) {
  struct Case { std::string question; std::size_t start; std::string head, qualifier; };
  // Reading starts after the first token. The expectations are lower case, and they show the head
  // capped at eight words ("b c d e f g h i") and the qualifier at six ("k l m n o p").
  const std::vector<Case> cases = {
      {"What is the present value of the whole life annuity?", 1, "present value", "whole life annuity"},
      {"what is the total value of the annuity", 1, "of the annuity", ""},
      {"Compute P for i = 0.05", 1, "p", "i"},
      {"How much is the reserve", 1, "reserve", ""},
      {"what is 5% of the premium", 1, "of the premium", ""},
      {"what is 'the' premium", 1, "premium", ""},
      {"what is (the premium)", 1, "", ""},
      {"what is a b c d e f g h i j", 1, "b c d e f g h i", ""},
      {"what is a b c d e f g h of k l m n o p q", 1, "b c d e f g h", "k l m n o p"},
      {"what is b c d e f g h i of k", 1, "b c d e f g h i", "k"},
      {"what is the rate of a b c d e f g h", 1, "rate", "b c d e f g"},
      {"what is the rate of the annual, effective", 1, "rate", "annual"},
      {"what is the rate of annual given x", 1, "rate", "annual"},
      {"what is the rate's level", 1, "rates level", ""},
      {"Compute", 1, "", ""},
  };
  for (const Case& c : cases) {
    const std::vector<Token> t = tokenize_question(c.question);
    const AskedWords w = asked_words(t, c.start, t.size());
    EXPECT_EQ(joined(w.head), c.head) << c.question;
    EXPECT_EQ(joined(w.qualifier), c.qualifier) << c.question;
  }
}

TEST(AskedPhrase, AskedPhraseOfAQuestion) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Find the premium. What is the reserve?", "reserve"},
      {"Compute P for i = 0.05", "p"},
      {"How much is the reserve", "reserve"},
      {"Present value of 100 due in 5 years", "present value"},
      {"Is the premium larger than 100?", ""},
      {"Verify that the reserve is positive", ""},
      {"Net premium for a whole life insurance", "net premium"},
      {"Assume P = 1000, i = 0.05, t = 10", ""},
      {"P = 1000, i = 0.05, t = 10", "p"},
      {"1000 at 5%", ""},
      {"", ""},
  };
  // Yes/no, verification, assumption-only and bare-number questions all give an empty phrase,
  // while a bare "P = 1000" still gives "p".
  for (const auto& [q, head] : cases) EXPECT_EQ(joined(asked_phrase(tokenize_question(q))), head) << q;
}

TEST(WordTests, WordsOfQuestionsAndPhrases) {
  // Expects apostrophes dropped, hyphenated words split and the number "5" omitted.
  EXPECT_EQ(joined(word_parts(tokenize_question("Don't use the death-benefit, 5 times"))),
            "dont use the death benefit times");
  EXPECT_EQ(joined(phrase_words("Counter-clockwise")), "counter clockwise");
  EXPECT_EQ(joined(phrase_words("sum_insured")), "sum insured");
  // Shows that hyphen_parts also turns "annuities" into "annuity", and that an empty piece is
  // kept.
  EXPECT_EQ(joined(hyphen_parts("whole-annuities")), "whole annuity");
  EXPECT_EQ(joined(hyphen_parts("a--b")), "a  b");  // the empty part stays

  const WordSet d = distinctive_words("Expected present value of a whole-life annuity");
  // The expected set leaves out "value", "of" and "a" from the phrase.
  EXPECT_EQ(d, (WordSet{"expected", "present", "whole", "life", "annuity"}));

  const std::vector<std::string> words = {"pv", "data", "premium", "the", "reserve"};
  // Expects "pv", "data" and "the" to be dropped always, plus any word already in the second
  // argument.
  EXPECT_EQ(joined(fresh_content_words(words, {})), "premium reserve");
  EXPECT_EQ(joined(fresh_content_words(words, {"premium"})), "reserve");
  EXPECT_EQ(symbol_parts("a_Due"), (std::vector<std::string>{"a", "due"}));
}

TEST(WordTests, OpenInputsAndDocumentWords) {
  std::vector<InputSpec> inputs = {ask_test::number_input("P"), ask_test::number_input("n", "", InputType::Integer),
                                   ask_test::number_input("q", "", InputType::Vector), ask_test::number_input("k", "", InputType::Choice),
                                   ask_test::number_input("x", "", InputType::Number)};
  PlacedValues placed;
  auto symbols = [](const std::vector<const InputSpec*>& open) {
    std::string out;
    for (const InputSpec* in : open) out += in->symbol;
    return out;
  };
  // Number and Integer inputs count as number inputs and Choice inputs as choice inputs. The
  // Vector input "q" is in neither list.
  EXPECT_EQ(symbols(open_number_inputs(inputs, placed)), "Pnx");
  EXPECT_EQ(symbols(open_choice_inputs(inputs, placed)), "k");
  placed.emplace("n", InputValue::integer(3));
  placed.emplace("k", InputValue::text("a"));
  // Placing a value under a symbol closes that input in both lists.
  EXPECT_EQ(symbols(open_number_inputs(inputs, placed)), "Px");
  EXPECT_EQ(symbols(open_choice_inputs(inputs, placed)), "");

  const ReaderIndex index = build_reader_index(ask_test::interest_model());
  // Document 0 is act_accumulated_value, the first procedure of interest_model.
  EXPECT_TRUE(doc_has_word(index.docs, 0, "accumulated"));
  EXPECT_FALSE(doc_has_word(index.docs, 0, "perpetuity"));
}

}  // namespace
}  // namespace qv::ask
