// The question reader on the built-in model: its documented questions read
// back through their own forms and answered with their documented outcomes,
// its worked examples solved, and typed words find their procedures.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ask/match_form.hpp"
#include "ask/shared_reader_index.hpp"
#include "ask/tokenize_question.hpp"
#include "ask/trim_question.hpp"
#include "ask/values_agree.hpp"
#include "json/json.hpp"
#include "lib/engine_ask.hpp"
#include "lib/engine_search.hpp"
#include "model/model.hpp"

namespace qv::act {
namespace {

// Checks the question reader and search on the built-in model's pack, which every helper and test
// reaches through pack(). The shared reader index keeps its forms in the same order as
// pack().forms, so position k names one documented form in both. Questions go through trimmed()
// before match_form reads their inputs, and expect_documented compares what was read with the
// documented inputs. engine_search and engine_ask are judged by their JSON output, and the last
// two tests call engine_ask and shared_reader_index from eight threads at once.
const Pack& pack() { return model_accessor().pack; }

// Keeps only the tokens in the half-open range [start, end) that trim_question returns, so an end
// equal to start gives an empty vector.
std::vector<ask::Token> trimmed(const std::string& question) {
  std::vector<ask::Token> tokens = ask::tokenize_question(question);
  const ask::TokenRange r = ask::trim_question(tokens);
  return std::vector<ask::Token>(tokens.begin() + std::ptrdiff_t(r.start), tokens.begin() + std::ptrdiff_t(r.end));
}

// Whether the inputs read through a form state the documented inputs.
void expect_documented(const std::vector<NamedInput>& read, const JsonValue& documented, const std::string& q) {
  // Counting first makes an extra or missing input fail even when every name that was read is
  // found among the documented ones.
  ASSERT_EQ(read.size(), documented.as_object().size()) << q;
  for (const NamedInput& in : read) {
    const JsonValue* stated = documented.find(in.name);
    ASSERT_NE(stated, nullptr) << q << ": " << in.name;
    // The read value is turned into JSON so it can be compared with the documented JSON and
    // printed on failure; false is passed as values_agree's third argument.
    EXPECT_TRUE(ask::values_agree(ask::input_value_to_json(in.value), *stated, false))
        << q << ": " << in.name << " read as " << json_write(ask::input_value_to_json(in.value));
  }
}

// The documented form built from the documented question `q`.
const ask::DocForm* form_for(const ask::ReaderIndex& index, const std::string& q) {
  // Finds the text by exact match and returns the first hit, or nullptr when no documented form
  // has it; the result is valid only because index.forms runs parallel to pack().forms.
  for (std::size_t k = 0; k < pack().forms.size(); ++k)
    if (pack().forms[k].find("q")->as_string() == q) return &index.forms[k];
  return nullptr;
}

TEST(QuestionReaderModel, EveryDocumentedQuestionBecomesAForm) {
  const auto index = ask::shared_reader_index(pack());
  // The index holds one doc per procedure and one form per documented question, each form keeping
  // its documented outcome.
  EXPECT_EQ(index->docs.size(), pack().procedures.size());
  ASSERT_EQ(index->forms.size(), pack().forms.size());
  for (std::size_t k = 0; k < pack().forms.size(); ++k)
    EXPECT_EQ(index->forms[k].outcome, OutcomeCode::read(pack().forms[k].find("outcome")->as_string()));
}

TEST(QuestionReaderModel, EveryDocumentedQuestionMatchesItsOwnForm) {
  const auto index = ask::shared_reader_index(pack());
  for (std::size_t k = 0; k < pack().forms.size(); ++k) {
    const JsonValue& documented = pack().forms[k];
    const std::string& q = documented.find("q")->as_string();
    // match_form gives a falsy result when the tokens do not fit the form.
    const auto read = ask::match_form(index->forms[k], trimmed(q));
    ASSERT_TRUE(read) << q;
    // "inputs" is optional: a form without it only needs to match.
    if (const JsonValue* inputs = documented.find("inputs")) expect_documented(*read, *inputs, q);
  }
}

TEST(QuestionReaderModel, EveryTemplateAndQuestionOfAProcedureMatchesItsForm) {
  const auto index = ask::shared_reader_index(pack());
  for (const Procedure& p : pack().procedures) {
    // Templates come first, then questions, and every one of these texts must have a documented
    // form with the same text.
    std::vector<std::string> texts = p.templates;
    texts.insert(texts.end(), p.questions.begin(), p.questions.end());
    for (const std::string& q : texts) {
      const ask::DocForm* form = form_for(*index, q);
      ASSERT_NE(form, nullptr) << q;
      EXPECT_TRUE(ask::match_form(*form, trimmed(q))) << q;
      // A procedure's key is checked only on solved forms.
      if (form->outcome == Outcome::Solved) {
        EXPECT_EQ(form->key, p.key) << q;
      }
    }
  }
}

TEST(QuestionReaderModel, OtherValuesInADocumentedShapeAreReadAtTheSlots) {
  const auto index = ask::shared_reader_index(pack());
  // Each answered question read through every other form of its procedure
  // that it fits gives its own documented values.
  std::size_t read_through_another = 0;
  for (std::size_t a = 0; a < pack().forms.size(); ++a) {
    for (std::size_t b = 0; b < pack().forms.size(); ++b) {
      const ask::DocForm& form = index->forms[b];
      // Skips a form read through itself, unsolved forms, and forms that belong to another
      // procedure.
      if (a == b || form.outcome != Outcome::Solved || index->forms[a].key != form.key) continue;
      const std::string& q = pack().forms[a].find("q")->as_string();
      const auto read = ask::match_form(form, trimmed(q));
      if (!read) continue;
      expect_documented(*read, *pack().forms[a].find("inputs"), q);
      ++read_through_another;
    }
  }
  // Keeps the loop from passing without ever reading a question through another form.
  EXPECT_GT(read_through_another, 0u);

  const ask::DocForm* av = form_for(*index, "Accumulated value: P = 1000, i = 0.05, t = 10");
  ASSERT_NE(av, nullptr);
  // Every input of this form is a slot, which is why other numbers can be read in its shape.
  for (const ask::FormInput& in : av->inputs) EXPECT_TRUE(std::holds_alternative<ask::SlotInput>(in.source)) << in.name;
  const ask::DocForm* percent = form_for(*index, "Equivalent rates: i = 5%, m = 12");
  ASSERT_NE(percent, nullptr);
  // std::get throws if i is not a slot, and the throw fails the test.
  const auto& i = std::get<ask::SlotInput>(percent->inputs[0].source);
  EXPECT_TRUE(std::holds_alternative<ask::reading::Percent>(i.reading));
  EXPECT_TRUE(std::holds_alternative<ask::FixedInput>(percent->inputs[1].source));  // m is stated as the text "12"
  const ask::DocForm* lists = form_for(*index, "Present value of cash flows: amounts = [100, 200, 300], times = [1, 2, 3], i = 0.05");
  ASSERT_NE(lists, nullptr);
  for (const ask::FormInput& in : lists->inputs) EXPECT_TRUE(std::holds_alternative<ask::SlotInput>(in.source)) << in.name;
  // The values come back in the form's input order P, i, t: "2000" is read as the float 2000.0,
  // "0.04" as 0.04 and "5" as 5.0.
  const auto read = ask::match_form(*av, trimmed("Accumulated value: P = 2000, i = 0.04, t = 5"));
  ASSERT_TRUE(read);
  EXPECT_EQ((*read)[0].value, InputValue::flt(2000.0));
  EXPECT_EQ((*read)[1].value, InputValue::flt(0.04));
  EXPECT_EQ((*read)[2].value, InputValue::flt(5.0));
}

std::string first_key(std::string_view query) {
  // Search results are limited to 60, and std::get assumes the output parsed as JSON; the function
  // returns an empty string when nothing is found.
  auto parsed = json_parse(engine_search(pack(), query, 60));
  const JsonValue& results = std::get<JsonValue>(parsed);
  if (results.as_array().empty()) return "";
  return results.as_array().front().find("key")->as_string();
}

TEST(QuestionReaderModel, TypedWordsFindTheirProcedureEvenMisspelt) {
  // Covers misspellings, a British spelling, a hyphenated phrase, a query with a leading "act",
  // and single words.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"acumulated value", "act_accumulated_value"},
      {"perpetuty", "act_perpetuity"},
      {"perpetuity", "act_perpetuity"},
      {"act perpetuity", "act_perpetuity"},
      {"annuity-certain", "act_annuity_certain"},
      {"loan amortisation", "act_loan_amortization"},
      {"force of intrest", "act_force_of_interest"},
      {"duration and convexity", "act_duration_convexity"},
      {"pure premium", "act_pure_premium_rate"},
      {"loss ratio", "act_loss_ratio_rate_change"},
      {"yield", "act_annuity_yield"},
  };
  for (const auto& [query, key] : cases) EXPECT_EQ(first_key(query), key) << query;
  // An empty query, the bare key, and a limit of 0 each give an empty array.
  EXPECT_EQ(engine_search(pack(), "", 60), "[]");
  EXPECT_EQ(engine_search(pack(), "act_perpetuity", 60), "[]");
  EXPECT_EQ(engine_search(pack(), "perpetuity", 0), "[]");
}

// Strings come back without quotes and any other JSON is written out, so a JSON null reads as
// "null"; a missing member gives "<absent>".
std::string member(const JsonValue& answer, std::string_view key) {
  const JsonValue* v = answer.find(key);
  if (!v) return "<absent>";
  return v->is_string() ? v->as_string() : json_write(*v);
}

TEST(QuestionReaderModel, EveryDocumentedQuestionGetsItsDocumentedOutcome) {
  for (const JsonValue& documented : pack().forms) {
    const std::string& q = documented.find("q")->as_string();
    const JsonValue answer = engine_ask(pack(), q);
    EXPECT_EQ(member(answer, "outcome"), documented.find("outcome")->as_string()) << q << "\n" << json_write(answer);
    EXPECT_EQ(member(answer, "reading"), "form") << q;
    // A documented form without a key expects the capability to be JSON null.
    if (const JsonValue* key = documented.find("key"))
      EXPECT_EQ(member(answer, "capability"), key->as_string()) << q;
    else
      EXPECT_EQ(member(answer, "capability"), "null") << q;
  }
}

TEST(QuestionReaderModel, EveryWorkedExampleIsReadAsItsOwnCapabilityAndSolved) {
  std::size_t examples = 0;
  for (const Procedure& p : pack().procedures) {
    for (const std::string& q : p.templates) {
      const JsonValue answer = engine_ask(pack(), q);
      EXPECT_EQ(member(answer, "capability"), p.key) << q;
      EXPECT_EQ(member(answer, "outcome"), "SOLVED") << q << "\n" << json_write(answer);
      // The message is the procedure name followed by a period, and the nested answer must also be
      // SOLVED.
      EXPECT_EQ(member(answer, "message"), p.name + ".") << q;
      EXPECT_EQ(member(*answer.find("answer"), "outcome"), "SOLVED") << q;
      ++examples;
    }
  }
  // Only proves there are at least as many templates as procedures in total, not that each
  // procedure has one.
  EXPECT_GE(examples, pack().procedures.size());
}

TEST(QuestionReaderModel, QuestionsReadWithoutADocumentedForm) {
  struct Case { std::string question, capability, outcome; };
  // None of these phrasings is a documented form; the trailing "not now" leaves the question
  // needing input, and blank or off-topic text gets a null capability.
  const std::vector<Case> cases = {
      {"Compute the accumulated value for P = 1000, i = 0.05 and t = 10", "act_accumulated_value", "SOLVED"},
      {"What is the yield of an annuity with PV = 7721.73, R = 1000 and n = 10?", "act_annuity_yield", "SOLVED"},
      {"Compute the accumulated value for P = 1000, i = 0.05 and t = 10, not now", "act_accumulated_value", "NEEDS_INPUT"},
      {"What is the monthly payment of a loan of 100000?", "act_loan_amortization", "NEEDS_INPUT"},
      {"How do I bake bread?", "null", "UNRECOGNIZED_FORMAT"},
      {"   ", "null", "UNRECOGNIZED_FORMAT"},
  };
  for (const Case& c : cases) {
    const JsonValue answer = engine_ask(pack(), c.question);
    EXPECT_EQ(member(answer, "capability"), c.capability) << c.question;
    EXPECT_EQ(member(answer, "outcome"), c.outcome) << c.question << "\n" << json_write(answer);
  }
  const JsonValue av = engine_ask(pack(), cases[0].question);
  // 1000 × 1.05^10 = 1628.894627 (to six places), written out with eight decimals.
  EXPECT_EQ(json_write(*av.find("answer")->find("value")), "1628.89462678");
  EXPECT_EQ(member(av, "target"), "AV");
}

TEST(QuestionReaderModel, QuestionsAreAnsweredOnManyThreadsAtOnce) {
  const std::string q = "Compute the accumulated value for P = 1000, i = 0.05 and t = 10";
  // The expected text comes from one call on this thread; each worker then writes only to its own
  // slot.
  const std::string expected = json_write(engine_ask(pack(), q));
  std::vector<std::string> seen(8);
  {
    std::vector<std::jthread> threads;
    for (auto& slot : seen) threads.emplace_back([&slot, &q] { slot = json_write(engine_ask(pack(), q)); });
  }
  for (const std::string& s : seen) EXPECT_EQ(s, expected);
}

TEST(QuestionReaderModel, TheIndexIsBuiltOnceAndSharedBetweenThreads) {
  std::vector<std::shared_ptr<const ask::ReaderIndex>> seen(8);
  {
    std::vector<std::jthread> threads;
    for (auto& slot : seen) threads.emplace_back([&slot] { slot = ask::shared_reader_index(pack()); });
  }
  const auto later = ask::shared_reader_index(pack());
  // Two later calls return the same pointer, while the threads' indexes are compared only by their
  // doc counts.
  EXPECT_EQ(ask::shared_reader_index(pack()).get(), later.get());
  for (const auto& index : seen) EXPECT_EQ(index->docs.size(), later->docs.size());
}

}  // namespace
}  // namespace qv::act
