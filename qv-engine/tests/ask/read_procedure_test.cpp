/*
 * Checks how the inputs of one procedure are read out of a typed question. The stages helper runs
 * the four readers by hand on one shared ReadingState and prints three things as one string: what
 * was placed, how many numbers stayed unread, and the doubts raised. Each case therefore pins the
 * combined result of every stage. The cases are grouped by how the value is written: symbol =
 * value, free numbers matched by an input's words, comma or bracket lists, and named choices. The
 * last tests call read_procedure for a whole Candidate, and call number_terms, input_dimension and
 * input_words directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ask/read_procedure.hpp"
#include "reader_fixtures.hpp"

namespace qv::ask {
namespace {

using ask_test::number_input;

// The placed values in declaration order, then the unread count and the
// doubts: "P=1000.0 i=0.05 | unread 0 | doubt; doubt".
std::string stages(const Pack& model, const Procedure& p, const std::string& question) {
  const ReaderIndex index = build_reader_index(model);
  const std::vector<Token> tokens = tokenize_question(question);
  ReadingState state(tokens.size());
  // All four stages write into the one state, so each expected string records the result of this
  // exact order: symbol = value forms, then lists, then free numbers, then choice words.
  read_symbol_values(index, model, p, tokens, state);
  read_list_values(p, tokens, index, state);
  read_free_numbers(index, model, p, tokens, state);
  read_choice_values(p, tokens, state);
  std::string out;
  // The loop walks p.inputs rather than state.placed, so the output follows declaration order
  // whatever order the values were placed in. Inputs that were never placed are skipped.
  for (const InputSpec& in : p.inputs) {
    const auto it = state.placed.find(in.symbol);
    if (it == state.placed.end()) continue;
    if (!out.empty()) out += ' ';
    // Values go through the JSON writer. Numbers read as floating point print with a decimal point
    // (1000 becomes 1000.0), integer values print with none (m=12), and dimensioned values print
    // as quoted text such as "10 m".
    out.append(in.symbol).append("=").append(json_write(input_value_to_json(it->second)));
  }
  // The separator and the unread count are written even when nothing was placed, so an empty read
  // starts with a space: " | unread 1 |".
  out.append(" | unread ").append(std::to_string(state.unread)).append(" |");
  // Each doubt ends with a semicolon, and a doubt raised twice is printed twice, as the case with
  // two pairs shows.
  for (const std::string& d : state.doubts) out.append(" ").append(d).append(";");
  return out;
}

struct StageCase {
  std::string key;
  std::string question;
  std::string expected;
};

// Searches by key and throws logic_error for an unknown key, so a misspelt key in a case fails the
// test instead of reading with some other procedure.
const Procedure& find(const Pack& model, const std::string& key) {
  for (const Procedure& p : model.procedures)
    if (p.key == key) return p;
  throw std::logic_error("no procedure " + key);
}

void run(const Pack& model, const std::vector<StageCase>& cases) {
  // The question is streamed with each failure, because many cases share one key and only the
  // question tells them apart.
  for (const StageCase& c : cases) EXPECT_EQ(stages(model, find(model, c.key), c.question), c.expected) << c.question;
}

TEST(ReadProcedure, SymbolEqualsValue) {
  const Pack model = ask_test::reader_model();
  // A symbol the procedure lacks (zz, or x given a list) counts as one unread value. A repeated
  // symbol keeps the last value, 200, and adds a doubt. 5% becomes 0.05. A unit after a
  // pure-number input leaves the value unread with a doubt, and so does a bare number for the
  // length input h. m = 2.5 is placed as written even though m is an Integer input. "discount
  // rate" keeps discount and doubts the rest. "i =" reads nothing and counts nothing as unread.
  run(model, {
      {"act_accumulated_value", "Accumulated value: P = 1000, i = 0.05, t = 10", "P=1000.0 i=0.05 t=10.0 | unread 0 |"},
      {"act_accumulated_value", "Accumulated value: P = 1000, i = 0.05, t = 10, zz = 1",
       "P=1000.0 i=0.05 t=10.0 | unread 1 |"},
      {"act_accumulated_value", "P = 1000, i = 5%, t = 10", "P=1000.0 i=0.05 t=10.0 | unread 0 |"},
      {"act_accumulated_value", "P = 100, P = 200, i: 0.05, t = 1", "P=200.0 i=0.05 t=1.0 | unread 0 | P is given twice;"},
      {"act_accumulated_value", "P = 1000, x = [1, 2], i = 0.05, t = 10", "P=1000.0 i=0.05 t=10.0 | unread 1 |"},
      {"act_perpetuity", "i = 5 m", " | unread 1 | i is a pure number, but a unit is written after it;"},
      {"act_fall_time", "Fall: h = 10", " | unread 1 | h needs a unit of its kind;"},
      {"act_fall_time", "Fall: h = 10 m", "h=\"10 m\" | unread 0 |"},
      {"act_fall_time", "Fall: h = 10 km", "h=\"10 km\" | unread 0 |"},
      {"act_nominal_to_effective_rate", "rate = 0.06, m = 2.5, kind = discount", "rate=0.06 m=2.5 kind=\"discount\" | unread 0 |"},
      {"act_nominal_to_effective_rate", "rate = 0.06, m = 12, kind = discount rate",
       "rate=0.06 m=12.0 kind=\"discount\" | unread 0 | kind is written as an expression this reader does not read;"},
      {"act_perpetuity", "i =", " | unread 0 |"},
  });
}

TEST(ReadProcedure, FreeNumbersByTheirWords) {
  Pack model = ask_test::reader_model();
  Procedure two = ask_test::procedure("act_two", "Two inputs");
  two.inputs = {number_input("a", "alpha"), number_input("b", "beta")};
  Procedure pct = ask_test::procedure("act_pct", "Percent rate");
  pct.inputs = {number_input("r", "interest rate in percent")};
  Procedure plain = ask_test::procedure("act_plain", "Plain rate");
  plain.inputs = {number_input("r", "interest rate")};
  Procedure weighted = ask_test::procedure("act_weighted", "Weighted mean", "", {});
  // This procedure repeats act_sample_mean except that w's meaning is "the weight value" instead
  // of "the value". That one difference turns "Data 7 please" from w=7.0 into one unread number.
  weighted.inputs = {number_input("x", "the data", InputType::Vector), number_input("w", "the weight value")};
  weighted.outputs = {ask_test::output("mean", "sample mean")};
  // The four new procedures are appended after the six of reader_model, so the original indices
  // are unchanged.
  model.procedures.insert(model.procedures.end(), {two, pct, plain, weighted});
  // 5% stays 5.0 when the input's meaning says "in percent" and becomes 0.05 otherwise. The
  // Integer input m takes 12 but not 2.5 or 12%. In "2^10" only the base 2 is placed, and the
  // exponent is not counted as unread. Numbers with no matching words stay unread. Words naming an
  // output either leave the number unread ("sample mean") or place it with a doubt
  // ("accumulated").
  run(model, {
      {"act_pct", "the interest rate is 5%", "r=5.0 | unread 0 |"},
      {"act_plain", "the interest rate is 5%", "r=0.05 | unread 0 |"},
      {"act_nominal_to_effective_rate", "nominal rate 0.06 with 2.5 conversions", "rate=0.06 | unread 1 |"},
      {"act_nominal_to_effective_rate", "nominal rate 0.06 with 12 conversions", "rate=0.06 m=12 | unread 0 |"},
      {"act_nominal_to_effective_rate", "nominal rate 0.06 with 12% conversions", "rate=0.06 | unread 1 |"},
      {"act_accumulated_value", "amount 2^10", "P=2.0 | unread 0 |"},
      {"act_two", "zeta 3 and 4", " | unread 2 |"},
      {"act_sample_mean", "Data 7 please", "w=7.0 | unread 0 |"},
      {"act_weighted", "Data 7 please", " | unread 1 |"},
      {"act_sample_mean", "sample mean 7", " | unread 1 |"},
      {"act_accumulated_value", "accumulated amount 1000", "P=1000.0 | unread 0 | the words before 1000 describe a result, not P;"},
      {"act_fall_time", "drop height 10 m", "h=\"10 m\" | unread 0 |"},
      {"act_perpetuity", "rate 10 m", " | unread 1 |"},
  });
}

TEST(ReadProcedure, StatedLists) {
  Pack model = ask_test::reader_model();
  Procedure q = ask_test::procedure("act_q", "Death probabilities");
  q.inputs = {number_input("q", "death probabilities", InputType::Vector)};
  Procedure grid = ask_test::procedure("act_grid", "Grid");
  grid.inputs = {number_input("v", "first", InputType::Vector), number_input("M", "second", InputType::Matrix)};
  Procedure two = ask_test::procedure("act_two_lists", "Two lists");
  // act_grid pairs a list with a matrix, and act_two_lists pairs two lists of the same shape, for
  // the routing cases below.
  two.inputs = {number_input("u", "up", InputType::Vector), number_input("w", "west", InputType::Vector)};
  model.procedures.insert(model.procedures.end(), {q, grid, two});
  // A written-out list ends at its "and" item, so "300 and 400, 500" leaves two numbers unread.
  // Two numbers alone, numbers without commas, an exponent term, or a comma after the "and" item
  // leave every number unread. Written-out lists print floats (100.0), bracketed ones keep
  // integers. Lists go by the words just before them, in either order. With no such words, or the
  // same word twice, they fill inputs in declaration order, the latter with a doubt. A matrix
  // alone leaves one value unread.
  run(model, {
      {"act_q", "the death probabilities are 0.01, 0.02, 0.03, 0.04", "q=[0.01,0.02,0.03,0.04] | unread 0 |"},
      {"act_q", "q = [0.01, 0.02, 0.03]", "q=[0.01,0.02,0.03] | unread 0 |"},
      {"act_q", "values 100, 200 and 300.", "q=[100.0,200.0,300.0] | unread 0 |"},
      {"act_q", "values 100, 200, and 300", "q=[100.0,200.0,300.0] | unread 0 |"},
      {"act_q", "values 100, 200, 300 and 400, 500", "q=[100.0,200.0,300.0] | unread 2 |"},
      {"act_q", "values 1, 2 and 3, 4", " | unread 4 |"},
      {"act_q", "values 5, 10", " | unread 2 |"},
      {"act_q", "values 100 200 300", " | unread 3 |"},
      {"act_q", "1.05^10, 20, 30", " | unread 3 |"},
      {"act_perpetuity", "values 1, 2, 3 and [4, 5]", " | unread 4 |"},
      {"act_q", "values [1, x]", " | unread 0 | a list that is not a list of numbers;"},
      {"act_q", "points (1, 2) and (3, 4)",
       "q=[1,2] | unread 1 | points written as pairs are read only by a documented form; points written as pairs are read only by a documented form;"},
      {"act_present_value_cash_flows", "amounts [100, 200], times [1, 2], i = 0.05",
       "amounts=[100,200] times=[1,2] i=0.05 | unread 0 |"},
      {"act_present_value_cash_flows", "times [1, 2], amounts [100, 200], i = 0.05",
       "amounts=[100,200] times=[1,2] i=0.05 | unread 0 |"},
      {"act_two_lists", "lists [1, 2], [3, 4]", "u=[1,2] w=[3,4] | unread 0 |"},
      {"act_present_value_cash_flows", "payment [1, 2], payment [3, 4]",
       "amounts=[1,2] times=[3,4] | unread 0 | which list is which is not clear from the words before them;"},
      {"act_grid", "the grid [[1, 2], [3, 4]]", " | unread 1 |"},
      {"act_grid", "the grid [1, 2] and [[1, 2], [3, 4]]", "v=[1,2] M=[[1,2],[3,4]] | unread 0 |"},
  });
}

TEST(ReadProcedure, NamedChoices) {
  const Pack model = ask_test::reader_model();
  // A choice is read from its value words anywhere in the question. "constant force" gives
  // constant_force. Two different values give none and a doubt. No value words leave kind unplaced
  // without any doubt.
  run(model, {
      {"act_nominal_to_effective_rate", "rate = 0.06, m = 12 under a constant force", "rate=0.06 m=12.0 kind=\"constant_force\" | unread 0 |"},
      {"act_nominal_to_effective_rate", "rate = 0.06, m = 12 interest or discount",
       "rate=0.06 m=12.0 | unread 0 | several values of kind are written;"},
      {"act_nominal_to_effective_rate", "rate = 0.06, m = 12", "rate=0.06 m=12.0 | unread 0 |"},
  });
}

TEST(ReadProcedure, CandidateNeedsAndOptionalInputs) {
  const Pack model = ask_test::reader_model();
  const ReaderIndex index = build_reader_index(model);
  // Index 0 is act_accumulated_value and index 4 is act_fall_time, in reader_model's order. needs
  // lists the required inputs left unplaced (P here), and target is the procedure's primary
  // output.
  const Candidate av = read_procedure(index, model, model.procedures[0],
                                      tokenize_question("What is the accumulated value: i = 0.05, t = 10?"));
  EXPECT_EQ(ask_test::inputs_text(av), "i=0.05 t=10.0");
  EXPECT_EQ(av.needs, std::vector<std::string>{"P"});
  EXPECT_EQ(av.target, "AV");
  EXPECT_EQ(av.score, 0.0f);

  const Candidate fall = read_procedure(index, model, model.procedures[4],
                                        tokenize_question("What is the fall time: h = 10 m, with reaction?"));
  EXPECT_EQ(ask_test::inputs_text(fall), "h=\"10 m\"");
  // tau is optional, so it is absent from needs even though it is unread. The word "reaction" from
  // its meaning only raises a doubt.
  EXPECT_TRUE(fall.needs.empty());
  EXPECT_NE(std::find(fall.doubts.begin(), fall.doubts.end(),
                      "the question mentions 'reaction' of the optional input tau, which is not read"),
            fall.doubts.end());
}

TEST(ReadingState, TermsOfANumber) {
  const Pack model = ask_test::reader_model();
  struct Case { std::string question; bool pure, percent; std::size_t span; };
  const std::vector<Case> cases = {
      {"5 % more", true, true, 1}, {"5 m/s^2 x", false, false, 5}, {"5 apples", true, false, 0}, {"5", true, false, 0}};
  for (const Case& c : cases) {
    // number_terms looks at the tokens after the number at index 0. "%" makes it a pure percent
    // spanning one token. "m/s^2" is a unit spanning five tokens, so the number is not pure. An
    // unknown word such as "apples" spans nothing.
    const NumberTerms t = number_terms(tokenize_question(c.question), 0);
    EXPECT_EQ(t.pure, c.pure) << c.question;
    EXPECT_EQ(t.percent, c.percent) << c.question;
    EXPECT_EQ(t.span, c.span) << c.question;
  }
  // input_dimension gives no dimension for a plain number or for a kind the model lacks, and gives
  // the kind's Dim for a known kind.
  EXPECT_FALSE(input_dimension(model, ask_test::number_input("x")));
  EXPECT_FALSE(input_dimension(model, ask_test::kind_input("x", "unknown", "")));
  EXPECT_EQ(input_dimension(model, ask_test::kind_input("x", "time", "")), ask_test::kTimeDim);
  // "a_due" is split at the underscore. "Rates" together with "annual rates" yields only {annual,
  // rate}, without the capital or the plural s.
  EXPECT_EQ(input_words(ask_test::number_input("a_due")), (WordSet{"a", "due"}));
  EXPECT_EQ(input_words(ask_test::number_input("Rates", "annual rates")), (WordSet{"annual", "rate"}));
}

}  // namespace
}  // namespace qv::ask
