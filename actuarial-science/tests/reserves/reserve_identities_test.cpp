// Identities that the answers must satisfy, solved the way a caller solves
// them: the two-life annuities against the single-life ones; the
// prospective, retrospective and recursive reserves of one policy; the
// continuous Makeham values against their annuity; the survival of a double
// decrement against its single rates.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <variant>

#include "engine/answer.hpp"
#include "engine/engine_solve.hpp"
#include "engine/request_values.hpp"
#include "json/json.hpp"
#include "model/model.hpp"

namespace qv::act {
namespace {

using Outputs = std::map<std::string, double>;

// The outputs of a solved request, by symbol; a failed solve fails the test.
Outputs solve(const std::string& key, const std::string& inputs) {
  const std::string text = R"({"key": ")" + key + R"(", "inputs": )" + inputs + "}";
  auto parsed = json_parse(text);
  if (auto* error = std::get_if<JsonParseError>(&parsed)) {
    ADD_FAILURE() << "bad JSON in the test: " << error->message;
    return {};
  }
  const SolveArguments args = request_to_arguments(std::get<JsonValue>(parsed));
  const Answer a = engine_solve(model_accessor().pack, args.key, args.inputs, args.target);
  EXPECT_EQ(a.outcome, Outcome::Solved) << text << ": " << a.message;
  Outputs out;
  for (const OutputValue& v : a.values) out[v.symbol] = v.value.as_double().value_or(NAN);
  return out;
}

// Answers carry 12 significant digits: sums of them agree to about 1e-11.
void expect_agree(double a, double b, const std::string& what) {
  EXPECT_NEAR(a, b, 1e-10 * std::max(1.0, std::abs(b))) << what;
}

std::string quoted(const std::string& s) { return "\"" + s + "\""; }

// The whole-life annuity-due and insurance of one table: the whole-life
// reserve procedure at issue gives both.
struct SingleLife {
  double a_due, A;
};
SingleLife single_life(const std::string& q, const std::string& i) {
  Outputs wl = solve("act_reserve_whole_life",
                     "{\"q\": " + quoted(q) + ", \"i\": " + quoted(i) + R"(, "S": "1", "t": "0"})");
  return {wl["a_due_t"], wl["A_t"]};
}

struct TwoLives {
  const char* qx;
  const char* qy;
  const char* i;
};
const TwoLives kCouples[] = {
    {"[0.1, 0.2, 0.5, 1]", "[0.05, 0.1, 0.3, 0.6, 1]", "0.05"},
    {"[0.02, 0.03, 0.05, 0.08, 0.15, 0.3, 1]", "[0.01, 0.02, 0.04, 0.07, 0.12, 0.25, 0.5, 1]", "0.04"},
    {"[0.5, 1]", "[0.05, 0.1, 0.3, 0.6, 1]", "0.05"},
    {"[0.1, 0.2, 0.5, 1]", "[0.1, 0.2, 0.5, 1]", "0.169"},
    {"[1]", "[0.05, 0.1, 0.3, 0.6, 1]", "0.05"},
};

// ä_xy + ä_(last) = ä_x + ä_y, and the same for the insurances.
TEST(ReserveIdentitiesTest, JointAndLastSurvivorAddUpToTheSingleLives) {
  for (const TwoLives& c : kCouples) {
    SCOPED_TRACE(std::string(c.qx) + " " + c.qy + " " + c.i);
    Outputs two = solve("act_joint_life_last_survivor",
                        "{\"qx\": " + quoted(c.qx) + ", \"qy\": " + quoted(c.qy) + ", \"i\": " + quoted(c.i) + "}");
    SingleLife x = single_life(c.qx, c.i);
    SingleLife y = single_life(c.qy, c.i);
    expect_agree(two["a_joint"] + two["a_last"], x.a_due + y.a_due, "annuities");
    expect_agree(two["A_joint"] + two["A_last"], x.A + y.A, "insurances");
    EXPECT_LE(two["a_joint"], std::min(x.a_due, y.a_due));
    EXPECT_GE(two["a_last"], std::max(x.a_due, y.a_due));
  }
}

// The reversionary annuity-immediate is ä_y - ä_xy: the payments at time 0
// of the two annuities-due cancel.
TEST(ReserveIdentitiesTest, ReversionaryAnnuityIsTheDifferenceOfTheAnnuities) {
  for (const TwoLives& c : kCouples) {
    SCOPED_TRACE(std::string(c.qx) + " " + c.qy + " " + c.i);
    const std::string tables = "\"qx\": " + quoted(c.qx) + ", \"qy\": " + quoted(c.qy) + ", \"i\": " + quoted(c.i);
    Outputs two = solve("act_joint_life_last_survivor", "{" + tables + "}");
    Outputs rev = solve("act_reversionary_annuity", "{" + tables + R"(, "P": "1000"})");
    expect_agree(rev["a_rev"], single_life(c.qy, c.i).a_due - two["a_joint"], "a_rev");
    expect_agree(rev["EPV"], 1000 * rev["a_rev"], "EPV");
  }
}

std::string policy(const std::string& q, const std::string& extra, int t) {
  return "{\"q\": " + quoted(q) + R"(, "i": "0.05", "S": "1000")" + extra + ", \"t\": \"" + std::to_string(t) + "\"}";
}

// With the net premium the prospective method sets, the fund accumulated
// per survivor is the value of the benefits less the premiums to come.
TEST(ReserveIdentitiesTest, ProspectiveAndRetrospectiveReservesAgree) {
  const std::string table = "[0.1, 0.2, 0.5, 1]";
  for (int t = 1; t <= 3; ++t) {
    SCOPED_TRACE(t);
    Outputs pro = solve("act_reserve_whole_life", policy(table, "", t));
    const std::string premium = ", \"P\": \"" + json_number_text(pro["P"]) + "\"";
    Outputs retro = solve("act_retrospective_reserve", policy(table, premium, t));
    expect_agree(retro["V"], pro["V"], "whole life");
  }
  // A term insurance: the same benefit in each year of the term.
  const std::string term_table = "[0.01, 0.02, 0.04, 0.08]";
  for (int t = 1; t <= 4; ++t) {
    SCOPED_TRACE(t);
    Outputs pro = solve("act_reserve_term", policy(term_table, ", \"n\": \"4\"", t));
    const std::string premium = ", \"P\": \"" + json_number_text(pro["P"]) + "\"";
    Outputs retro = solve("act_retrospective_reserve", policy(term_table, premium, t));
    expect_agree(retro["V"], pro["V"], "term");
  }
}

// One year of the recursion, without expenses, carries the prospective
// reserve from t to t + 1.
TEST(ReserveIdentitiesTest, RecursionCarriesTheProspectiveReserveForward) {
  const double q[] = {0.1, 0.2, 0.5};
  for (int t = 0; t < 3; ++t) {
    SCOPED_TRACE(t);
    Outputs now = solve("act_reserve_whole_life", policy("[0.1, 0.2, 0.5, 1]", "", t));
    Outputs next = solve("act_reserve_whole_life", policy("[0.1, 0.2, 0.5, 1]", "", t + 1));
    Outputs step = solve("act_policy_value_recursion",
                         "{\"V\": " + json_number_text(now["V"]) + ", \"P\": " + json_number_text(now["P"]) +
                             R"(, "e": 0, "i": 0.05, "q": )" + json_number_text(q[t]) + R"(, "S": 1000, "E": 0})");
    expect_agree(step["V_next"], next["V"], "V_next");
  }
}

// Leaving by either decrement: 1 - q(tau) = (1 - q'(1))(1 - q'(2)), in both
// directions.
TEST(ReserveIdentitiesTest, DecrementsKeepTheTotalSurvival) {
  const double pairs[][2] = {{0.1, 0.2}, {0.05, 0.3}, {0.2, 0.2}, {0.9, 0.9}};
  for (const auto& [a, b] : pairs) {
    SCOPED_TRACE(std::to_string(a) + " " + std::to_string(b));
    Outputs m = solve("act_single_to_multiple_decrement",
                      "{\"q1s\": " + json_number_text(a) + ", \"q2s\": " + json_number_text(b) + "}");
    expect_agree(1 - m["q_total"], (1 - a) * (1 - b), "single to multiple");
    EXPECT_LT(m["q1"], a);
    EXPECT_LT(m["q2"], b);
    Outputs s = solve("act_multiple_decrement_to_single",
                      "{\"q1\": " + json_number_text(a / 2) + ", \"q2\": " + json_number_text(b / 2) + "}");
    expect_agree((1 - s["q1_single"]) * (1 - s["q2_single"]), 1 - s["q_total"], "multiple to single");
    EXPECT_GT(s["q1_single"], a / 2);
    EXPECT_GT(s["q2_single"], b / 2);
  }
}

// The continuous identities the Makeham valuation rests on: A = 1 - delta a,
// and the premium rate S A / a = S (1/a - delta).
TEST(ReserveIdentitiesTest, MakehamInsuranceAndPremiumFollowFromTheAnnuity) {
  struct Case {
    const char* inputs;
    double i, S;
  } cases[] = {
      {R"({"A": 0.00022, "B": 2.7e-06, "c": 1.124, "x": 50, "i": 0.05, "S": 100000, "t": 10})", 0.05, 100000},
      {R"({"A": 0.0007, "B": 5e-05, "c": 1.09, "x": 40, "i": 0.04, "S": 1000, "t": 5})", 0.04, 1000},
      {R"({"A": 0, "B": 0.0003, "c": 1.07, "x": 0, "i": 0.1, "S": 1, "t": 100})", 0.1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.inputs);
    Outputs m = solve("act_makeham_continuous_whole_life", c.inputs);
    const double delta = std::log1p(c.i);
    expect_agree(m["A_bar"] + delta * m["a_bar"], 1.0, "A_bar + delta a_bar");
    expect_agree(m["P"], c.S * (1.0 / m["a_bar"] - delta), "P");
  }
}

}  // namespace
}  // namespace qv::act
