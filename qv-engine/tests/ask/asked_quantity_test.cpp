/*
 * Tests asked_target and check_asked_quantity on reader_model extended with further procedures.
 * target turns a missing answer into "-" so that expectation tables stay plain strings. check
 * builds a fresh index, token list and ReadingState for every call, runs the check for one
 * procedure key, and keeps the returned check together with the doubt texts the state gathered.
 * Doubts are matched by their exact wording, so a changed message must change in both places.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ask/asked_target.hpp"
#include "ask/check_asked_quantity.hpp"
#include "reader_fixtures.hpp"

namespace qv::ask {
namespace {

using ask_test::number_input;
using ask_test::output;

std::string target(const Procedure& p, const std::string& question) {
  return asked_target(p, tokenize_question(question)).value_or("-");
}

TEST(AskedTarget, TheOutputTheQuestionAsksFor) {
  const Pack model = ask_test::reader_model();
  // The cases rely on reader_model listing the accumulated value first and the perpetuity second.
  const Procedure& av = model.procedures[0];
  const Procedure& perp = model.procedures[1];
  Procedure x = ask_test::procedure("act_x", "Some x");
  x.outputs = {output("x", "the unknown"), output("y", "another")};
  Procedure reserve = ask_test::procedure("act_reserve", "Reserve");
  reserve.outputs = {output("V", "reserve at time t"), output("P", "annual net premium"), output("a", "annuity factor")};
  // Only reserve and net name a primary output; x, factor and none leave it unset.
  reserve.primary = "V";
  Procedure net = ask_test::procedure("act_net", "Net premium");
  net.outputs = {output("P", "level amount"), output("A", "insurance factor")};
  net.primary = "P";
  Procedure factor = ask_test::procedure("act_factor", "Annuity factor");
  factor.outputs = {output("a_n", "annuity factor"), output("s_n", "accumulated factor")};
  Procedure none = ask_test::procedure("act_none", "Nothing");
  // Each case is a procedure, a question and the expected output symbol, where "-" means no
  // target.
  const std::vector<std::tuple<const Procedure*, std::string, std::string>> cases = {
      {&x, "What is x?", "x"},
      {&reserve, "Find the reserve V", "V"},
      {&av, "What is the accumulated value?", "AV"},
      {&av, "What is the accumulation factor?", "factor"},
      {&perp, "What is the present value?", "-"},
      {&perp, "What is the present value of a perpetuity-due?", "-"},
      {&reserve, "What is the premium?", "P"},
      {&net, "Find the premium", "P"},
      {&factor, "Given i = 0.05 and n = 10, the annuity factor?", "a_n"},
      {&factor, "Given i = 0.05, the factor?", "-"},
      {&none, "What is the value of nothing?", "-"},
      {&av, "Given P = 1000", "-"},
  };
  for (const auto& [p, q, expected] : cases) EXPECT_EQ(target(*p, q), expected) << q;
  EXPECT_EQ(asked_content_words(tokenize_question("What is the whole-life annuity value?")),
            (std::vector<std::string>{"whole-life", "whole", "life", "annuity"}));
}

struct Checked {
  AskedCheck check;
  std::vector<std::string> doubts;
  bool has(const std::string& doubt) const { return std::find(doubts.begin(), doubts.end(), doubt) != doubts.end(); }
};

Checked check(const Pack& model, const std::string& key, const std::string& question) {
  const ReaderIndex index = build_reader_index(model);
  const std::vector<Token> tokens = tokenize_question(question);
  // The state is sized to the question's token count before the check fills in its doubts.
  ReadingState state(tokens.size());
  const Procedure* p = nullptr;
  // The last procedure with the key wins. The key must exist in the model, because p is
  // dereferenced without a check.
  for (const Procedure& candidate : model.procedures)
    if (candidate.key == key) p = &candidate;
  Checked out;
  out.check = check_asked_quantity(index, model, *p, tokens, state);
  out.doubts = state.doubts;
  return out;
}

Pack premium_model() {
  Pack model = ask_test::reader_model();
  Procedure net = ask_test::procedure("act_net_single_premium", "Net single premium of a whole life insurance",
                                      "life insurance", {});
  net.inputs = {number_input("x", "age"), number_input("i", "interest rate")};
  net.outputs = {output("A", "net single premium"), output("a", "annuity factor")};
  net.primary = "A";
  // single is net with a new key and name, so the two names differ only by "net". The 'net' doubt
  // cases depend on this.
  Procedure single = net;
  single.key = "act_single_premium";
  single.name = "Single premium of a whole life insurance";
  Procedure loan = ask_test::procedure("act_loan", "Loan payment", "loans", {});
  loan.inputs = {number_input("L", "loan amount"), number_input("n", "term")};
  loan.outputs = {output("R", "level payment")};
  loan.primary = "R";
  model.procedures.insert(model.procedures.end(), {net, single, loan});
  // Indexes the model after the three appended procedures, so the keyword goes to whichever
  // procedure reader_model places third.
  model.procedures[2].keywords = {"npv"};
  return model;
}

TEST(CheckAskedQuantity, TargetAndBonus) {
  const Pack model = premium_model();
  const Checked primary = check(model, "act_accumulated_value", "What is the accumulated value P?");
  EXPECT_EQ(primary.check.target, "AV");
  // Exact float comparison: 3.5 when the target is the primary output, 2.0 for another output
  // (factor), and 0 when nothing is named.
  EXPECT_EQ(primary.check.bonus, 3.5f);
  const Checked other = check(model, "act_accumulated_value", "What is the accumulation factor?");
  EXPECT_EQ(other.check.target, "factor");
  EXPECT_EQ(other.check.bonus, 2.0f);
  const Checked none = check(model, "act_accumulated_value", "What is it for P = 1000?");
  EXPECT_FALSE(none.check.target);
  EXPECT_EQ(none.check.bonus, 0.0f);
  EXPECT_TRUE(none.has("the question does not name a result this capability gives"));
  EXPECT_TRUE(check(model, "act_accumulated_value", "Assume P = 1000, i = 0.05, t = 10")
                  .has("the question does not say which quantity it asks for"));
}

TEST(CheckAskedQuantity, DoubtsAboutTheAskedQuantity) {
  const Pack model = premium_model();
  struct Case { std::string key, question, doubt; bool raised; };
  // raised says whether the doubt must be present or absent. Cases come in pairs that differ by
  // one word, such as "loan amount payment" versus "level payment".
  const std::vector<Case> cases = {
      {"act_accumulated_value", "What is the accumulated value P?", "the asked quantity is written as the symbol 'p'", true},
      {"act_loan", "What is the loan amount payment?", "the asked quantity is the input L", true},
      {"act_loan", "What is the level payment?", "the asked quantity is the input L", false},
      {"act_accumulated_value", "What is the NPV of 1000", "the question asks about 'npv', which this capability does not mention", true},
      {"act_accumulated_value", "Accumulated value with the NPV: P = 1, i = 0.1, t = 1",
       "the question asks about 'npv', which this capability does not mention", true},
      {"act_present_value_cash_flows", "What is the NPV", "the question asks about 'npv', which this capability does not mention", false},
      {"act_accumulated_value", "What is the ratio of the accumulated value", "the question asks about 'ratio', which this capability does not mention", true},
      {"act_accumulated_value", "What is P / t", "the question asks about '/', which this capability does not mention", true},
      {"act_net_single_premium", "What is the single premium of a whole-life insurance?",
       "the question does not say 'net', which tells this capability from Single premium of a whole life insurance", true},
      {"act_single_premium", "What is the single premium of a whole-life insurance?",
       "the question does not say 'net', which tells this capability from Net single premium of a whole life insurance", false},
      {"act_net_single_premium", "What is the net single premium of a whole-life insurance?",
       "the question does not say 'net', which tells this capability from Single premium of a whole life insurance", false},
      {"act_net_single_premium", "What is the single premium?", "the result is the 'net' one, which the question does not say", true},
      {"act_net_single_premium", "What is the net single premium?", "the result is the 'net' one, which the question does not say", false},
      {"act_net_single_premium", "What is the whole-life premium?", "the asked 'whole-life' is not a word of this capability", false},
      {"act_net_single_premium", "What is the whole-house premium?", "the asked 'whole-house' is not a word of this capability", true},
      {"act_accumulated_value", "What is the pv?", "the asked quantity is written as the symbol 'pv'", true},
      {"act_accumulated_value", "What is the future value?", "the asked 'future' is not a word of this capability", true},
      {"act_accumulated_value", "What is the accumulated value of the bond?",
       "the question asks about a result of 'bond', which this capability does not name", true},
      {"act_accumulated_value", "What is the accumulated value of the amount?",
       "the question asks about a result of 'amount', which this capability does not name", false},
  };
  for (const Case& c : cases) {
    const Checked got = check(model, c.key, c.question);
    // On failure, the full list of doubts is printed next to the key and question.
    EXPECT_EQ(got.has(c.doubt), c.raised) << c.key << ": " << c.question << "\n" << ::testing::PrintToString(got.doubts);
  }
}

TEST(CheckAskedQuantity, CapitalisedWords) {
  const auto word = [](const char* raw) { return tokenize_question(raw).front(); };
  EXPECT_TRUE(capitalised_word(word("NPV"), true));
  EXPECT_TRUE(capitalised_word(word("A1"), true));
  EXPECT_FALSE(capitalised_word(word("Pv"), true));
  EXPECT_FALSE(capitalised_word(word("A"), false));
  EXPECT_TRUE(capitalised_word(word("ΣΑ"), true));
  // Compared to three decimals.
  EXPECT_NEAR(significant_idf(91), 1.955f, 0.001f);
}

}  // namespace
}  // namespace qv::ask
