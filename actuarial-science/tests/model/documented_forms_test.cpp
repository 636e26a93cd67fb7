// The model's documented questions and their variants (the "checks" of a
// solved question, each changing one stated value). A question documented
// as solved solves with the inputs it is documented to read to. A variant
// states the inputs its own text holds. A variant whose changed value stands
// at a slot of its form is read through that form to exactly the inputs it
// states, and then solved or refused by the procedure's own check; a variant
// whose changed value the form does not read (a whole number stated as text,
// a value written twice) only has to get a coded outcome. The totals of the
// data are pinned: the reader's forms are built from every one of them.
#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "ask/build_doc_form.hpp"
#include "ask/match_form.hpp"
#include "ask/shared_reader_index.hpp"
#include "ask/tokenize_question.hpp"
#include "ask/trim_question.hpp"
#include "ask/values_agree.hpp"
#include "engine/answer.hpp"
#include "engine/engine_solve.hpp"
#include "engine/outcome.hpp"
#include "engine/request_values.hpp"
#include "json/json.hpp"
#include "lib/engine_ask.hpp"
#include "model/model.hpp"

namespace qv::act {
namespace {
namespace documented_forms {

const Pack& pack() { return model_accessor().pack; }

std::string text_of(const JsonValue& object, std::string_view key) {
  const JsonValue* v = object.find(key);
  if (v == nullptr) return "<absent>";
  return v->is_string() ? v->as_string() : json_write(*v);
}

std::string procedure_name(const std::string& key) {
  for (const Procedure& p : pack().procedures)
    if (p.key == key) return p.name;
  return "<no procedure " + key + ">";
}

Answer solve(const std::string& key, const JsonValue& inputs) {
  JsonValue request = JsonValue::object();
  request.set("key", JsonValue::string(key));
  request.set("inputs", inputs);
  const SolveArguments args = request_to_arguments(request);
  return engine_solve(pack(), args.key, args.inputs, args.target);
}

std::vector<ask::Token> trimmed(const std::string& question) {
  std::vector<ask::Token> tokens = ask::tokenize_question(question);
  const ask::TokenRange r = ask::trim_question(tokens);
  return std::vector<ask::Token>(tokens.begin() + std::ptrdiff_t(r.start), tokens.begin() + std::ptrdiff_t(r.end));
}

// The one token at which the variant's text differs from its form's, if the
// two have the same shape and differ at exactly one token.
std::optional<std::size_t> changed_token(const ask::DocForm& form, const std::string& variant) {
  const std::vector<ask::Token> tokens = trimmed(variant);
  if (tokens.size() != form.tokens.size()) return std::nullopt;
  std::optional<std::size_t> changed;
  for (std::size_t k = 0; k < tokens.size(); ++k) {
    if (tokens[k].raw == form.tokens[k].raw) continue;
    if (changed) return std::nullopt;
    changed = k;
  }
  return changed;
}

bool has_slot_at(const ask::DocForm& form, std::size_t token) {
  for (const ask::FormInput& in : form.inputs) {
    const auto* slot = std::get_if<ask::SlotInput>(&in.source);
    if (slot != nullptr && slot->token == token) return true;
  }
  return false;
}

// The form that the question's shape alone gives, before any variant
// confirms or refutes a slot. A variant that states other inputs than its
// text holds costs its form the slot instead of failing, so what its text
// holds is read through this form.
std::optional<ask::DocForm> form_without_variants(const JsonValue& documented) {
  JsonValue bare = JsonValue::object();
  for (const auto& [member, value] : documented.as_object())
    if (member != "checks") bare.set(member, value);
  return ask::build_doc_form(pack(), bare);
}

TEST(DocumentedForms, TheDataHoldsTheStatedTotals) {
  std::map<std::string, int> outcomes;
  int checks = 0;
  for (const JsonValue& form : pack().forms) {
    const std::string q = text_of(form, "q");
    const std::string outcome = text_of(form, "outcome");
    ++outcomes[outcome];
    EXPECT_EQ(form.find("target"), nullptr) << q;
    if (outcome != "SOLVED") {
      EXPECT_EQ(form.as_object().size(), 2u) << q << ": an unanswered question carries only q and outcome";
      continue;
    }
    ASSERT_TRUE(form.find("key") && form.find("inputs") && form.find("checks")) << q;
    const std::size_t n = form.find("checks")->as_array().size();
    EXPECT_TRUE(n >= 1 && n <= 12) << q << ": " << n << " checks";
    checks += int(n);
  }
  EXPECT_EQ(pack().forms.size(), 386u);
  EXPECT_EQ(outcomes, (std::map<std::string, int>{
                          {"INVALID_INPUT", 14}, {"NEEDS_INPUT", 91}, {"SOLVED", 189}, {"UNRECOGNIZED_FORMAT", 92}}));
  EXPECT_EQ(checks, 1111);
}

TEST(DocumentedForms, SolvedQuestionsSolveWithTheirInputs) {
  for (const JsonValue& form : pack().forms) {
    if (text_of(form, "outcome") != "SOLVED") continue;
    const Answer a = solve(text_of(form, "key"), *form.find("inputs"));
    EXPECT_EQ(a.outcome, Outcome::Solved) << text_of(form, "q") << ": " << a.message;
  }
}

// The inputs a reading gives (a JSON object) are exactly the stated ones.
void expect_stated(const JsonValue& read, const JsonValue& stated, const std::string& q) {
  ASSERT_TRUE(read.is_object()) << q;
  EXPECT_EQ(read.as_object().size(), stated.as_object().size()) << q;
  for (const auto& [name, value] : read.as_object()) {
    const JsonValue* expected = stated.find(name);
    ASSERT_NE(expected, nullptr) << q << ": " << name;
    EXPECT_TRUE(ask::values_agree(value, *expected, false)) << q << ": " << name << " read as " << json_write(value);
  }
}

JsonValue as_object(const std::vector<NamedInput>& inputs) {
  JsonValue object = JsonValue::object();
  for (const NamedInput& in : inputs) object.set(in.name, ask::input_value_to_json(in.value));
  return object;
}

// A variant read through the slot of its form: the form's procedure, the
// variant's stated inputs, and the answer that solving those inputs gives.
void expect_read_at_the_slot(const std::string& key, const JsonValue& check) {
  const std::string q = text_of(check, "q");
  const JsonValue asked = engine_ask(pack(), q);
  ASSERT_EQ(text_of(asked, "reading"), "form") << q << "\n" << json_write(asked);
  ASSERT_EQ(text_of(asked, "capability"), key) << q << "\n" << json_write(asked);
  const JsonValue& stated = *check.find("inputs");
  const JsonValue* read = asked.find("inputs");
  ASSERT_NE(read, nullptr) << q;
  expect_stated(*read, stated, q);
  const Answer direct = solve(key, stated);
  const std::string outcome = text_of(asked, "outcome");
  EXPECT_EQ(outcome, outcome_code(direct.outcome)) << q;
  if (outcome == "INVALID_INPUT") {
    // The refusal is the procedure's: its name, then the failed check.
    EXPECT_EQ(text_of(asked, "message"), direct.message) << q;
    EXPECT_EQ(direct.message.rfind(procedure_name(key) + ": ", 0), 0u) << q << ": " << direct.message;
  } else {
    EXPECT_EQ(outcome, "SOLVED") << q << ": " << text_of(asked, "message");
  }
}

TEST(DocumentedForms, EachVariantIsReadAtItsSlotAndAnsweredByItsProcedure) {
  const auto index = ask::shared_reader_index(pack());
  ASSERT_EQ(index->forms.size(), pack().forms.size());
  int at_slots = 0;
  int elsewhere = 0;
  for (std::size_t k = 0; k < pack().forms.size(); ++k) {
    const JsonValue& form = pack().forms[k];
    if (text_of(form, "outcome") != "SOLVED") continue;
    const std::string key = text_of(form, "key");
    const auto shape = form_without_variants(form);
    ASSERT_TRUE(shape) << text_of(form, "q");
    for (const JsonValue& check : form.find("checks")->as_array()) {
      const std::string q = text_of(check, "q");
      // Whatever the reader makes of it, its inputs never fail the engine.
      const Outcome solved = solve(key, *check.find("inputs")).outcome;
      EXPECT_TRUE(solved == Outcome::Solved || solved == Outcome::InvalidInput) << q << ": " << outcome_code(solved);
      if (const auto read = ask::match_form(*shape, trimmed(q))) expect_stated(as_object(*read), *check.find("inputs"), q);
      const auto changed = changed_token(index->forms[k], q);
      if (changed && has_slot_at(index->forms[k], *changed)) {
        ++at_slots;
        expect_read_at_the_slot(key, check);
      } else {
        ++elsewhere;
        const std::string outcome = text_of(engine_ask(pack(), q), "outcome");
        EXPECT_TRUE(outcome != "INTERNAL_ERROR" && outcome != "<absent>") << q << ": " << outcome;
      }
    }
  }
  // Both kinds occur in the data, so neither branch above is idle.
  EXPECT_GT(at_slots, 0);
  EXPECT_GT(elsewhere, 0);
}

}  // namespace documented_forms
}  // namespace
}  // namespace qv::act
