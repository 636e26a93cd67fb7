// The procedures solved the way a caller solves them, where a table of cases
// (tests/cases) cannot say it: keys that name no procedure, answers judged
// by a bound rather than a figure, and the whole answer text.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "engine/answer.hpp"
#include "engine/engine_solve.hpp"
#include "engine/request_values.hpp"
#include "json/json.hpp"
#include "lib/engine_compute.hpp"
#include "model/model.hpp"

namespace qv::act {
namespace {

JsonValue parse(const std::string& text) {
  auto parsed = json_parse(text);
  if (auto* error = std::get_if<JsonParseError>(&parsed)) {
    ADD_FAILURE() << "bad JSON in the test: " << error->message << " in " << text;
    return JsonValue::null();
  }
  return std::get<JsonValue>(std::move(parsed));
}

Answer solve_request(const std::string& key, const std::string& inputs) {
  const JsonValue request = parse(R"({"key": ")" + key + R"(", "inputs": )" + inputs + "}");
  const SolveArguments args = request_to_arguments(request);
  return engine_solve(model_accessor().pack, args.key, args.inputs, args.target);
}

const OutputValue* output_named(const Answer& a, std::string_view symbol) {
  for (const OutputValue& out : a.values)
    if (out.symbol == symbol) return &out;
  return nullptr;
}


// Keys are matched exactly: the engine refuses the near misses before any
// procedure runs.
TEST(ProceduresEndToEndTest, KeysMatchExactly) {
  for (const char* key : {"ACT_PERPETUITY", "act_perpetuity ", "act_perpetuit", "act_cape_codx"}) {
    const Answer a = solve_request(key, R"({"i": "0.05"})");
    EXPECT_EQ(a.outcome, Outcome::InvalidInput) << key;
    EXPECT_EQ(a.message, "unknown capability '" + std::string(key) + "'") << key;
  }
}

// Closed forms that cancel would put a_n above n and the interest paid below
// zero at a rate this small.
TEST(ProceduresEndToEndTest, TinyRatesKeepTheirSense) {
  const Answer level = solve_request("act_annuity_certain", R"({"n": "10", "i": "1e-12"})");
  ASSERT_EQ(level.outcome, Outcome::Solved) << level.message;
  ASSERT_TRUE(level.value.has_value());
  EXPECT_LT(*level.value, 10.0);

  const Answer loan = solve_request("act_loan_amortization", R"({"L": "1000", "i": "1e-12", "n": "10", "t": "5"})");
  ASSERT_EQ(loan.outcome, Outcome::Solved) << loan.message;
  const OutputValue* interest = output_named(loan, "total_interest");
  ASSERT_NE(interest, nullptr);
  ASSERT_TRUE(interest->value.as_double().has_value());
  EXPECT_GT(*interest->value.as_double(), 0.0);
}

// The whole answer as a caller reads it, from the request text.
TEST(ProceduresEndToEndTest, AnswerJson) {
  const Pack& model = model_accessor().pack;
  EXPECT_EQ(engine_compute(model, R"({"key": "act_perpetuity", "inputs": {"i": "0.05"}})"),
            R"({"outcome":"SOLVED","message":"","value":20.0,"unit":"","solved_for":"a_inf",)"
            R"("si":[["i",0.05]],"values":[["a_inf",20.0,""],["a_due_inf",21.0,""],["a_cont_inf",20.4959343143,""]],)"
            R"("target":"a_inf","phrase":"perpetuity-immediate 1/i","assumptions":["0 < i < 1"],)"
            R"("name":"Present value of a perpetuity",)"
            R"("equation":"a_inf = 1/i, a-due_inf = 1/d = (1+i)/i, continuous 1/delta"})");
  EXPECT_EQ(engine_compute(model, R"({"key": "act_accumulated_value", "inputs": {"P": "1e308", "i": "0.5", "t": 10}})"),
            R"({"outcome":"INVALID_INPUT","message":"Accumulated and present value of a single amount: the result )"
            R"(is too large to represent for these inputs.","value":null,"unit":null,"solved_for":"AV",)"
            R"("si":[["P",1e+308],["i",0.5],["t",10.0]]})");
}

}  // namespace
}  // namespace qv::act
