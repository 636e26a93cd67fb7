// The interest theory and ratemaking procedures solved the way a caller
// solves them: a request JSON read by the engine's own request path, solved by
// engine_solve on the shipped model, the answer compared figure by figure.
// An output figure is compared as the answer writes it, so 250.0 is not 250
// and 0.0 is not -0.0.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "engine/answer.hpp"
#include "engine/engine_solve.hpp"
#include "engine/request_values.hpp"
#include "json/json.hpp"
#include "lib/engine_compute.hpp"
#include "model/model.hpp"

namespace qv::act {
namespace {

// The figure text is not compared as written: expected_text reads it with strtod and rewrites it
// with json_number_text, so only its numeric value matters on this side.
struct Figure {
  const char* symbol;
  const char* figure;  // as the procedure's documentation prints it
};

// One request and what its answer must hold. The outcome is the written name such as "SOLVED",
// compared directly with the answer's outcome; message is the full text, empty for a solved case.
struct Case {
  const char* label;
  const char* key;
  const char* inputs;  // the request's "inputs" member, as JSON text
  std::string outcome;
  std::string message;
  std::vector<Figure> figures;  // only those stated; the rest unchecked
};

// The primary output first, then every output in the order the answer lists them.
const std::map<std::string, std::vector<std::string>>& output_orders() {
  // Built once on first use. The first symbol is the expected solved_for and primary output; the
  // rest is the exact listing order. They can differ: act_duration_convexity's primary is
  // macaulay, yet PV is listed first. A key missing from this map fails the shape assertion for
  // any solved case.
  static const std::map<std::string, std::vector<std::string>> orders = {
      {"act_accumulated_value", {"AV", "AV", "PV", "factor"}},
      {"act_force_of_interest", {"i", "i", "d", "v"}},
      {"act_interest_rate_conversion", {"d", "d", "v", "delta", "i_m", "d_m"}},
      {"act_nominal_to_effective_rate", {"i", "i", "d", "delta", "v"}},
      {"act_loan_amortization", {"R", "R", "interest_t", "principal_t", "balance_t", "total_interest"}},
      {"act_annuity_certain", {"a_n", "a_n", "a_due", "s_n", "s_due", "a_cont"}},
      {"act_increasing_decreasing_annuity", {"Ia", "Ia", "Ia_due", "Da", "Da_due"}},
      {"act_perpetuity", {"a_inf", "a_inf", "a_due_inf", "a_cont_inf"}},
      {"act_annuity_yield", {"i", "i", "a_n"}},
      {"act_present_value_cash_flows", {"PV", "PV", "AV_at_last"}},
      {"act_duration_convexity", {"macaulay", "PV", "macaulay", "modified", "convexity"}},
      {"act_pure_premium_rate", {"rate", "pure_premium", "rate"}},
      {"act_loss_ratio_rate_change", {"change", "change", "loss_ratio", "permissible"}},
  };
  return orders;
}

// A bad table entry records a failure and yields null rather than aborting, so the case goes on
// with a null request and fails on its outcome.
JsonValue parse(const std::string& text) {
  auto parsed = json_parse(text);
  if (auto* error = std::get_if<JsonParseError>(&parsed)) {
    ADD_FAILURE() << "bad JSON in the test table: " << error->message << " in " << text;
    return JsonValue::null();
  }
  return std::get<JsonValue>(std::move(parsed));
}

// The key is spliced verbatim inside quotes and the inputs text raw, so inputs may be an object or
// an array of pairs. No target member is written; args.target is whatever request_to_arguments
// reads from its absence.
Answer solve_request(const std::string& key, const std::string& inputs) {
  const JsonValue request = parse(R"({"key": ")" + key + R"(", "inputs": )" + inputs + "}");
  const SolveArguments args = request_to_arguments(request);
  return engine_solve(model_accessor().pack, args.key, args.inputs, args.target);
}

// The answer's JSON text of a number, or "(absent)".
std::string written(const std::optional<double>& d) {
  // An absent value is written as "(absent)", which no number's text equals, so a missing value
  // never matches a present one.
  return d ? json_number_text(*d) : std::string("(absent)");
}

// Numbers keep the answer's own spelling, e.g. 20.0 rather than 20. Any other value is written as
// JSON, so a string or null output still compares as text.
std::string written(const JsonValue& v) { return v.is_number() ? v.number_text() : json_write(v); }

// strtod reads only the leading number, so forms such as "1.81831406101e-05" and
// "3.09263784146e+22" are accepted.
std::string expected_text(const char* figure) { return json_number_text(std::strtod(figure, nullptr)); }

// Returns the first output with the symbol, or nullptr; the shape check below has already pinned
// the listing order.
const OutputValue* find_output(const Answer& a, std::string_view symbol) {
  for (const OutputValue& out : a.values)
    if (out.symbol == symbol) return &out;
  return nullptr;
}

// An ASSERT here returns only from this helper, so expect_case still goes on to check the stated
// figures.
void expect_solved_shape(const Case& c, const Answer& a) {
  const auto order = output_orders().find(c.key);
  ASSERT_NE(order, output_orders().end()) << c.key;
  const std::vector<std::string>& symbols = order->second;
  std::vector<std::string> listed;
  for (const OutputValue& out : a.values) listed.push_back(out.symbol);
  // The listing must equal the order's tail exactly: no output missing, none extra, none out of
  // place.
  EXPECT_EQ(listed, std::vector<std::string>(symbols.begin() + 1, symbols.end()));
  EXPECT_EQ(a.solved_for, symbols.front());
  const OutputValue* primary = find_output(a, symbols.front());
  ASSERT_NE(primary, nullptr);
  // Compared as written text so the answer's value and its primary output agree in spelling, not
  // just within rounding.
  EXPECT_EQ(written(a.value), written(primary->value)) << "the value is the primary output";
}

// The trace names the label, key and raw inputs, so a failing figure points to its case within the
// shared test.
void expect_case(const Case& c) {
  SCOPED_TRACE(std::string(c.label) + ": " + c.key + " " + c.inputs);
  const Answer a = solve_request(c.key, c.inputs);
  EXPECT_EQ(a.outcome, c.outcome);
  EXPECT_EQ(a.message, c.message);
  // A refusal of any kind carries neither a value nor any outputs; figures are checked only for
  // solved cases.
  if (c.outcome != "SOLVED") {
    EXPECT_FALSE(a.value.has_value());
    EXPECT_TRUE(a.values.empty());
    return;
  }
  expect_solved_shape(c, a);
  for (const Figure& f : c.figures) {
    const OutputValue* out = find_output(a, f.symbol);
    // A missing symbol returns from expect_case, skipping this case's remaining figures;
    // expect_cases still runs the next case.
    ASSERT_NE(out, nullptr) << f.symbol;
    EXPECT_EQ(written(out->value), expected_text(f.figure)) << f.symbol;
    // Every stated figure must have an empty unit, including money amounts.
    EXPECT_EQ(out->unit, "") << f.symbol;
  }
}

// Cases run in table order and each is checked independently; a failure in one does not stop the
// rest.
void expect_cases(const std::vector<Case>& cases) {
  for (const Case& c : cases) expect_case(c);
}

// Outcome names as the answer writes them, compared with Case::outcome.
const std::string kSolved = "SOLVED";
const std::string kInvalid = "INVALID_INPUT";
const std::string kNeeds = "NEEDS_INPUT";
// The one rate refusal shared by every procedure that takes i; refused prefixes it with the
// procedure's name.
const std::string kRate = "the interest rate i must lie between 0 and 100% (write 5% or 0.05).";

// Body refusals read "<name>: <reason>". Refusals made by the engine before the body runs (not a
// number, bounds, missing or unknown input) carry no name prefix.
std::string refused(const char* name, const std::string& reason) { return std::string(name) + ": " + reason; }

TEST(ProceduresEndToEndTest, AccumulatedValue) {
  const char* name = "Accumulated and present value of a single amount";
  const std::string time = refused(name, "the time t must lie between 0 and 200 years.");
  // Ten years: factor 1.05^10 = 1.62889462678, AV = 1000 × factor, PV = 1000 / factor =
  // 613.913253541. Both ends of t's range are accepted (0 and 200 solve) while -0.5 and 200.5 are
  // refused. A zero or negative P still yields the factor. The unquoted JSON number 1e999 is
  // reported as P=nan, without quotes.
  expect_cases({
      {"ten years", "act_accumulated_value", R"({"P": "1000", "i": "0.05", "t": "10"})", kSolved, "",
       {{"AV", "1628.89462678"}, {"PV", "613.913253541"}, {"factor", "1.62889462678"}}},
      {"numbers as JSON numbers", "act_accumulated_value", R"({"P": 1000, "i": 0.05, "t": 10})", kSolved, "",
       {{"AV", "1628.89462678"}, {"PV", "613.913253541"}, {"factor", "1.62889462678"}}},
      {"fractional time", "act_accumulated_value", R"({"P": "2500", "i": "0.07", "t": "3.5"})", kSolved, "",
       {{"AV", "3167.98583141"}, {"PV", "1972.8623588"}, {"factor", "1.26719433256"}}},
      // The body takes P, i, t in its own order whatever order they come in.
      {"inputs in another order", "act_accumulated_value", R"({"t": "3.5", "i": "0.07", "P": "2500"})", kSolved,
       "", {{"AV", "3167.98583141"}, {"PV", "1972.8623588"}, {"factor", "1.26719433256"}}},
      {"inputs as pairs", "act_accumulated_value", R"([["t", 3.5], ["P", "2500"], ["i", "7/100"]])", kSolved, "",
       {{"AV", "3167.98583141"}, {"PV", "1972.8623588"}, {"factor", "1.26719433256"}}},
      {"no time", "act_accumulated_value", R"({"P": "1000", "i": "0.05", "t": "0"})", kSolved, "",
       {{"AV", "1000.0"}, {"PV", "1000.0"}, {"factor", "1.0"}}},
      {"longest time", "act_accumulated_value", R"({"P": "1000", "i": "0.05", "t": "200"})", kSolved, "",
       {{"AV", "17292580.8152"}, {"PV", "0.0578282681278"}, {"factor", "17292.5808152"}}},
      {"negative time", "act_accumulated_value", R"({"P": "1000", "i": "0.05", "t": "-0.5"})", kInvalid, time,
       {}},
      {"time past 200", "act_accumulated_value", R"({"P": "1000", "i": "0.05", "t": "200.5"})", kInvalid, time,
       {}},
      {"zero amount", "act_accumulated_value", R"({"P": "0", "i": "0.05", "t": "10"})", kSolved, "",
       {{"AV", "0.0"}, {"PV", "0.0"}, {"factor", "1.62889462678"}}},
      {"negative amount", "act_accumulated_value", R"({"P": "-1000", "i": "0.05", "t": "10"})", kSolved, "",
       {{"AV", "-1628.89462678"}, {"PV", "-613.913253541"}, {"factor", "1.62889462678"}}},
      // An overflow is a property of the inputs: refused, not an answer with a gap.
      {"overflowing value", "act_accumulated_value", R"({"P": "1e308", "i": "0.5", "t": "10"})", kInvalid,
       refused(name, "the result is too large to represent for these inputs."), {}},
      // Values that are not finite never reach the body: the engine refuses them.
      {"amount not a number", "act_accumulated_value", R"({"P": "nan", "i": "2", "t": "10"})", kInvalid,
       "P='nan' is not a number.", {}},
      {"amount beyond doubles", "act_accumulated_value", R"({"P": 1e999, "i": "2", "t": "10"})", kInvalid,
       "P=nan is not a number.", {}},
      {"amount infinite", "act_accumulated_value", R"({"P": "inf/2", "i": "2", "t": "10"})", kInvalid,
       "P='inf/2' is not a number.", {}},
      {"rate 0", "act_accumulated_value", R"({"P": "1000", "i": "0", "t": "10"})", kInvalid,
       refused(name, kRate), {}},
      {"rate 1", "act_accumulated_value", R"({"P": "1000", "i": "1", "t": "10"})", kInvalid,
       refused(name, kRate), {}},
      // A percent sign belongs to the question reader; the engine reads plain numbers.
      {"rate with a percent sign", "act_accumulated_value", R"({"P": "1000", "i": "5%", "t": "10"})", kInvalid,
       "i='5%' is not a number.", {}},
      {"time missing", "act_accumulated_value", R"({"P": "1000", "i": "0.05"})", kNeeds,
       "act_accumulated_value needs t (time in years). Example: solve('act_accumulated_value', P=1000, i=0.05, "
       "t=10).",
       {}},
      {"input it does not take", "act_accumulated_value", R"({"P": "1000", "i": "0.05", "t": "10", "zz": "1"})",
       kInvalid,
       "'zz' is not an input of act_accumulated_value. It takes: P (amount), i (annual effective interest rate "
       "(5% or 0.05)), t (time in years).",
       {}},
  });
}

TEST(ProceduresEndToEndTest, ForceOfInterest) {
  // The open interval for delta: 0 and 1 are both refused by the body with the same message.
  const std::string force =
      refused("Effective rates from a constant force of interest", "the force of interest must lie between 0 and 1.");
  // i = e^delta − 1 and v = e^−delta; at 0.05, v = 0.951229424501 and d = 1 − v = 0.0487705754993.
  expect_cases({
      {"5%", "act_force_of_interest", R"({"delta": "0.05"})", kSolved, "",
       {{"i", "0.051271096376"}, {"d", "0.0487705754993"}, {"v", "0.951229424501"}}},
      {"10%", "act_force_of_interest", R"({"delta": 0.1})", kSolved, "",
       {{"i", "0.105170918076"}, {"d", "0.095162581964"}, {"v", "0.904837418036"}}},
      {"zero", "act_force_of_interest", R"({"delta": "0"})", kInvalid, force, {}},
      {"one", "act_force_of_interest", R"({"delta": 1})", kInvalid, force, {}},
      {"not a number", "act_force_of_interest", R"({"delta": "NaN"})", kInvalid, "delta='NaN' is not a number.",
       {}},
  });
}

TEST(ProceduresEndToEndTest, InterestRateConversion) {
  const char* name = "Equivalent rates from an effective annual interest rate";
  // At i = 0.05: d = i/(1+i) = 0.047619…, v = 1/1.05, delta = ln 1.05, and i_m = 12(1.05^(1/12) −
  // 1) = 0.0488894854038.
  const std::vector<Figure> five_percent_monthly = {{"d", "0.047619047619"},
                                                    {"v", "0.952380952381"},
                                                    {"delta", "0.0487901641694"},
                                                    {"i_m", "0.0488894854038"},
                                                    {"d_m", "0.0486911117872"}};
  // With m = 1, i_m equals i and d_m equals d. The declared range of m is 1 to 365, both ends
  // included.
  expect_cases({
      {"monthly", "act_interest_rate_conversion", R"({"i": "0.05", "m": "12"})", kSolved, "",
       five_percent_monthly},
      {"m as a JSON number", "act_interest_rate_conversion", R"({"i": 0.05, "m": 12})", kSolved, "",
       five_percent_monthly},
      {"quarterly", "act_interest_rate_conversion", R"({"i": "0.08", "m": "4"})", kSolved, "",
       {{"d", "0.0740740740741"},
        {"v", "0.925925925926"},
        {"delta", "0.0769610411361"},
        {"i_m", "0.0777061876331"},
        {"d_m", "0.0762253914897"}}},
      {"yearly", "act_interest_rate_conversion", R"({"i": "0.05", "m": "1"})", kSolved, "",
       {{"d", "0.047619047619"}, {"i_m", "0.05"}, {"d_m", "0.047619047619"}}},
      {"daily", "act_interest_rate_conversion", R"({"i": "0.05", "m": "365"})", kSolved, "",
       {{"i_m", "0.0487934252464"}, {"d_m", "0.048786903383"}}},
      // The declared bounds of m refuse these before the body runs, so the
      // engine names m even when the rate is bad too.
      {"m above 365", "act_interest_rate_conversion", R"({"i": "0.05", "m": "366"})", kInvalid,
       "m: must be at most 365, got 366.", {}},
      {"m zero", "act_interest_rate_conversion", R"({"i": "0.05", "m": 0})", kInvalid,
       "m: must be at least 1, got 0.", {}},
      {"m zero and rate zero", "act_interest_rate_conversion", R"({"i": "0", "m": "0"})", kInvalid,
       "m: must be at least 1, got 0.", {}},
      {"rate zero", "act_interest_rate_conversion", R"({"i": "0", "m": "12"})", kInvalid, refused(name, kRate),
       {}},
  });
}

TEST(ProceduresEndToEndTest, NominalToEffectiveRate) {
  const char* name = "Effective annual rate from a nominal rate";
  // Monthly interest: (1 + 0.06/12)^12 − 1 = 0.0616778118645. A capitalised, blank-padded kind
  // solves to these same figures.
  const std::vector<Figure> six_percent_monthly = {{"i", "0.0616778118645"},
                                                   {"d", "0.0580946603341"},
                                                   {"delta", "0.0598504981325"},
                                                   {"v", "0.941905339666"}};
  // Both kinds refuse a zero rate with this message; the upper refusal at 1 is worded differently
  // for each kind.
  const std::string positive = refused(name, "the nominal rate must be positive.");
  // Quarterly discount: v = (1 − 0.08/4)^4 = 0.92236816, so d = 1 − v = 0.07763184 and i = 1/v −
  // 1.
  expect_cases({
      {"interest monthly", "act_nominal_to_effective_rate", R"({"rate": "0.06", "m": "12", "kind": "interest"})",
       kSolved, "", six_percent_monthly},
      {"discount quarterly", "act_nominal_to_effective_rate", R"({"rate": "0.08", "m": "4", "kind": "discount"})",
       kSolved, "",
       {{"i", "0.0841657847339"}, {"d", "0.07763184"}, {"delta", "0.0808108292701"}, {"v", "0.92236816"}}},
      {"interest yearly", "act_nominal_to_effective_rate", R"({"rate": "0.06", "m": "1", "kind": "interest"})",
       kSolved, "", {{"i", "0.06"}}},
      {"discount yearly", "act_nominal_to_effective_rate", R"({"rate": "0.06", "m": "1", "kind": "discount"})",
       kSolved, "", {{"i", "0.063829787234"}, {"d", "0.06"}, {"v", "0.94"}}},
      // The engine reads a choice without regard to case or surrounding blanks;
      // only another word is refused, before the body runs. The inputs are
      // read in the order given, so the first bad one is named.
      {"kind capitalised", "act_nominal_to_effective_rate", R"({"rate": "0.06", "m": "12", "kind": " Interest "})",
       kSolved, "", six_percent_monthly},
      {"kind unknown", "act_nominal_to_effective_rate", R"({"kind": "force", "m": "0", "rate": "0.06"})",
       kInvalid, "kind: one of interest, discount; got 'force'.", {}},
      {"m zero before kind", "act_nominal_to_effective_rate", R"({"rate": "0.06", "m": "0", "kind": "force"})",
       kInvalid, "m: must be at least 1, got 0.", {}},
      {"rate zero, interest", "act_nominal_to_effective_rate", R"({"rate": "0", "m": "12", "kind": "interest"})",
       kInvalid, positive, {}},
      {"rate zero, discount", "act_nominal_to_effective_rate", R"({"rate": "0", "m": "12", "kind": "discount"})",
       kInvalid, positive, {}},
      {"rate one, interest", "act_nominal_to_effective_rate", R"({"rate": "1", "m": "12", "kind": "interest"})",
       kInvalid, refused(name, "the nominal rate must lie below 100%."), {}},
      {"rate one, discount", "act_nominal_to_effective_rate", R"({"rate": "1", "m": "12", "kind": "discount"})",
       kInvalid, refused(name, "the nominal discount rate must lie below 100%."), {}},
  });
}

TEST(ProceduresEndToEndTest, LoanAmortization) {
  const char* name = "Loan amortization: level payment, interest and principal, outstanding balance";
  // L is checked before i, so a zero L with a zero rate reports the loan rather than the rate.
  const std::string loan = refused(name, "the loan amount L must be a positive number.");
  // Four years at 10%: R = 5000 × 0.1 / (1 − 1.1^−4) = 1577.35401853. At t = 1, interest is L × i
  // = 500, and total interest is nR − L = 6309.41607412 − 5000 = 1309.41607412. At n = 1000, R is
  // about L × i = 5000, so the total interest is 5,000,000 − 100,000. t = 0 is refused by the
  // declared bounds; t above n is refused by the body.
  expect_cases({
      {"twenty years", "act_loan_amortization", R"({"L": "100000", "i": "0.06", "n": "20", "t": "5"})", kSolved,
       "",
       {{"R", "8718.45569769"},
        {"interest_t", "5286.46801258"},
        {"principal_t", "3431.98768511"},
        {"balance_t", "84675.8125245"},
        {"total_interest", "74369.1139537"}}},
      {"four years", "act_loan_amortization", R"({"L": 5000, "i": 0.1, "n": 4, "t": 2})", kSolved, "",
       {{"R", "1577.35401853"},
        {"interest_t", "392.264598147"},
        {"principal_t", "1185.08942038"},
        {"balance_t", "2737.55656109"},
        {"total_interest", "1309.41607412"}}},
      // R and the total interest do not depend on t.
      {"first payment", "act_loan_amortization", R"({"L": "5000", "i": "0.1", "n": "4", "t": "1"})", kSolved, "",
       {{"R", "1577.35401853"},
        {"interest_t", "500.0"},
        {"principal_t", "1077.35401853"},
        {"balance_t", "3922.64598147"},
        {"total_interest", "1309.41607412"}}},
      {"first payment, twenty years", "act_loan_amortization",
       R"({"L": "100000", "i": "0.06", "n": "20", "t": "1"})", kSolved, "",
       {{"R", "8718.45569769"}, {"interest_t", "6000.0"}, {"total_interest", "74369.1139537"}}},
      {"last payment", "act_loan_amortization", R"({"L": "5000", "i": "0.1", "n": "4", "t": "4"})", kSolved, "",
       {{"R", "1577.35401853"},
        {"interest_t", "143.395819866"},
        {"principal_t", "1433.95819866"},
        {"balance_t", "0.0"},
        {"total_interest", "1309.41607412"}}},
      {"one payment", "act_loan_amortization", R"({"L": "5000", "i": "0.1", "n": "1", "t": "1"})", kSolved, "",
       {{"R", "5500.0"},
        {"interest_t", "500.0"},
        {"principal_t", "5000.0"},
        {"balance_t", "0.0"},
        {"total_interest", "500.0"}}},
      {"longest term", "act_loan_amortization", R"({"L": "100000", "i": "0.05", "n": "1000", "t": "1"})",
       kSolved, "", {{"R", "5000.0"}, {"total_interest", "4900000.0"}}},
      {"term above 1000", "act_loan_amortization", R"({"L": "100000", "i": "0.05", "n": "1001", "t": "1"})",
       kInvalid, "n: must be at most 1000, got 1001.", {}},
      {"term zero", "act_loan_amortization", R"({"L": "100000", "i": "0.05", "n": "0", "t": "1"})", kInvalid,
       "n: must be at least 1, got 0.", {}},
      {"payment number zero", "act_loan_amortization", R"({"L": "100000", "i": "0.05", "n": "10", "t": "0"})",
       kInvalid, "t: must be at least 1, got 0.", {}},
      {"payment after the term", "act_loan_amortization", R"({"L": "5000", "i": "0.1", "n": "4", "t": "5"})",
       kInvalid, refused(name, "the payment number t must lie between 1 and n."), {}},
      {"no loan", "act_loan_amortization", R"({"L": "0", "i": "0.1", "n": "4", "t": "1"})", kInvalid, loan, {}},
      {"negative loan", "act_loan_amortization", R"({"L": "-5000", "i": "0.1", "n": "4", "t": "1"})", kInvalid,
       loan, {}},
      {"loan tested before rate", "act_loan_amortization", R"({"L": "0", "i": "0", "n": "4", "t": "1"})", kInvalid,
       loan, {}},
      {"rate zero", "act_loan_amortization", R"({"L": "5000", "i": "0", "n": "4", "t": "1"})", kInvalid,
       refused(name, kRate), {}},
  });
}

TEST(ProceduresEndToEndTest, AnnuitiesCertain) {
  // Each refusal is prefixed with the name of its own procedure, so the three names keep the
  // level, varying and perpetuity messages apart within one table.
  const char* level = "Annuity-certain present and accumulated values";
  const char* varying = "Increasing and decreasing annuities-certain";
  const char* perpetuity = "Present value of a perpetuity";
  // Ten years at 5%: a_n = (1 − 1.05^−10)/0.05 = 7.72173492918, a_due = 1.05 × a_n, s_n = (1.05^10
  // − 1)/0.05. At n = 1000, a_n reaches 1/i = 20.0. At i = 0.99, s_n is 7.2e298, still finite. A
  // one-year term gives equal increasing and decreasing values. A perpetuity at 4% is 1/0.04 = 25
  // and its due form 26.
  expect_cases({
      {"ten years", "act_annuity_certain", R"({"n": "10", "i": "0.05"})", kSolved, "",
       {{"a_n", "7.72173492918"},
        {"a_due", "8.10782167564"},
        {"s_n", "12.5778925355"},
        {"s_due", "13.2067871623"},
        {"a_cont", "7.91320859505"}}},
      {"twenty-five years", "act_annuity_certain", R"({"n": 25, "i": 0.08})", kSolved, "",
       {{"a_n", "10.6747761886"},
        {"a_due", "11.5287582837"},
        {"s_n", "73.1059399527"},
        {"s_due", "78.954415149"},
        {"a_cont", "11.0962908308"}}},
      {"one year", "act_annuity_certain", R"({"n": "1", "i": "0.05"})", kSolved, "",
       {{"a_n", "0.952380952381"}, {"a_due", "1.0"}, {"s_n", "1.0"}, {"s_due", "1.05"}, {"a_cont", "0.975996872109"}}},
      {"longest term", "act_annuity_certain", R"({"n": "1000", "i": "0.05"})", kSolved, "",
       {{"a_n", "20.0"},
        {"a_due", "21.0"},
        {"s_n", "3.09263784146e+22"},
        {"s_due", "3.24726973354e+22"},
        {"a_cont", "20.4959343143"}}},
      {"largest values", "act_annuity_certain", R"({"n": "1000", "i": "0.99"})", kSolved, "",
       {{"a_n", "1.0101010101"},
        {"a_due", "2.0101010101"},
        {"s_n", "7.20180263047e+298"},
        {"s_due", "1.43315872346e+299"},
        {"a_cont", "1.45320398612"}}},
      {"level, term above 1000", "act_annuity_certain", R"({"n": "1001", "i": "0.05"})", kInvalid,
       "n: must be at most 1000, got 1001.", {}},
      {"level, term zero with rate zero", "act_annuity_certain", R"({"i": "0", "n": "0"})", kInvalid,
       "n: must be at least 1, got 0.", {}},
      {"level, rate zero", "act_annuity_certain", R"({"n": "10", "i": "0"})", kInvalid, refused(level, kRate), {}},
      {"level, rate one", "act_annuity_certain", R"({"n": "10", "i": "1"})", kInvalid, refused(level, kRate), {}},
      {"level, rate not a number", "act_annuity_certain", R"({"n": "10", "i": "nan"})", kInvalid,
       "i='nan' is not a number.", {}},

      {"varying, ten years", "act_increasing_decreasing_annuity", R"({"n": "10", "i": "0.05"})", kSolved, "",
       {{"Ia", "39.3737828047"}, {"Ia_due", "41.342471945"}, {"Da", "45.5653014163"}, {"Da_due", "47.8435664871"}}},
      {"varying, five years", "act_increasing_decreasing_annuity", R"({"n": "5", "i": "0.1"})", kSolved, "",
       {{"Ia", "10.6525883105"}, {"Ia_due", "11.7178471416"}, {"Da", "12.0921323059"}, {"Da_due", "13.3013455365"}}},
      {"varying, one year", "act_increasing_decreasing_annuity", R"({"n": "1", "i": "0.05"})", kSolved, "",
       {{"Ia", "0.952380952381"}, {"Ia_due", "1.0"}, {"Da", "0.952380952381"}, {"Da_due", "1.0"}}},
      {"varying, term above 1000", "act_increasing_decreasing_annuity", R"({"n": "1001", "i": "0.05"})", kInvalid,
       "n: must be at most 1000, got 1001.", {}},
      {"varying, term zero", "act_increasing_decreasing_annuity", R"({"n": "0", "i": "0.05"})", kInvalid,
       "n: must be at least 1, got 0.", {}},
      {"varying, rate zero", "act_increasing_decreasing_annuity", R"({"n": "10", "i": "0"})", kInvalid,
       refused(varying, kRate), {}},
      {"varying, rate one", "act_increasing_decreasing_annuity", R"({"n": "10", "i": "1"})", kInvalid,
       refused(varying, kRate), {}},

      {"perpetuity at 5%", "act_perpetuity", R"({"i": "0.05"})", kSolved, "",
       {{"a_inf", "20.0"}, {"a_due_inf", "21.0"}, {"a_cont_inf", "20.4959343143"}}},
      {"perpetuity at 4%", "act_perpetuity", R"({"i": "0.04"})", kSolved, "",
       {{"a_inf", "25.0"}, {"a_due_inf", "26.0"}, {"a_cont_inf", "25.496731691"}}},
      {"perpetuity, rate zero", "act_perpetuity", R"({"i": "0"})", kInvalid, refused(perpetuity, kRate), {}},
      {"perpetuity, rate one", "act_perpetuity", R"({"i": "1"})", kInvalid, refused(perpetuity, kRate), {}},
  });
}

TEST(ProceduresEndToEndTest, AnnuityYield) {
  const char* name = "Yield rate of a level annuity";
  // A present value at or above n × R would mean a yield of zero or below, so both cases are
  // refused.
  const std::string below_total =
      refused(name, "the present value must be below the total of the payments (a positive yield).");
  const std::string positive = refused(name, "the present value and the payment must be a positive number.");
  // PV = R with n = 2 gives 1 = v + v², so v = 0.618… and i = 1/v − 1 = 0.61803398875. With n = 1,
  // i = R/PV − 1, so 502.5 gives about 0.99005, refused as above 99%, while 502.6 gives
  // 0.989653800239. An n of 0 is refused by its declared bounds before the body sees a negative
  // PV.
  expect_cases({
      {"ten payments", "act_annuity_yield", R"({"PV": "7721.73", "R": "1000", "n": "10"})", kSolved, "",
       {{"i", "0.0500001314491"}, {"a_n", "7.72173"}}},
      {"five payments", "act_annuity_yield", R"({"PV": 4000, "R": 1000, "n": 5})", kSolved, "",
       {{"i", "0.0793082611605"}, {"a_n", "4.0"}}},
      {"golden ratio", "act_annuity_yield", R"({"PV": "1000", "R": "1000", "n": "2"})", kSolved, "",
       {{"i", "0.61803398875"}, {"a_n", "1.0"}}},
      // Close to the lower end of the bracket.
      {"tiny yield", "act_annuity_yield", R"({"PV": "9999", "R": "1000", "n": "10"})", kSolved, "",
       {{"i", "1.81831406101e-05"}, {"a_n", "9.999"}}},
      {"above the payments", "act_annuity_yield", R"({"PV": "12000", "R": "1000", "n": "10"})", kInvalid,
       below_total, {}},
      {"equal to the payments", "act_annuity_yield", R"({"PV": "10000", "R": "1000", "n": "10"})", kInvalid,
       below_total, {}},
      {"yield above 99%", "act_annuity_yield", R"({"PV": "502.5", "R": "1000", "n": "1"})", kInvalid,
       refused(name, "the yield would exceed 99%."), {}},
      {"yield just below 99%", "act_annuity_yield", R"({"PV": "502.6", "R": "1000", "n": "1"})", kSolved, "",
       {{"i", "0.989653800239"}, {"a_n", "0.5026"}}},
      {"no present value", "act_annuity_yield", R"({"PV": "0", "R": "1000", "n": "10"})", kInvalid, positive, {}},
      {"negative present value", "act_annuity_yield", R"({"PV": "-1", "R": "1000", "n": "10"})", kInvalid,
       positive, {}},
      {"no payment", "act_annuity_yield", R"({"PV": "5000", "R": "0", "n": "10"})", kInvalid, positive, {}},
      {"negative payment", "act_annuity_yield", R"({"PV": "5000", "R": "-1000", "n": "10"})", kInvalid, positive,
       {}},
      // The declared bounds of n refuse it before the body sees the present value.
      {"negative present value, no payments", "act_annuity_yield", R"({"PV": "-1", "R": "1000", "n": "0"})",
       kInvalid, "n: must be at least 1, got 0.", {}},
      {"payments above 1000", "act_annuity_yield", R"({"PV": "5000", "R": "1000", "n": "1001"})", kInvalid,
       "n: must be at most 1000, got 1001.", {}},
      {"longest term", "act_annuity_yield", R"({"PV": "19000", "R": "1000", "n": "1000"})", kSolved, "",
       {{"a_n", "19.0"}}},
  });
}

TEST(ProceduresEndToEndTest, PresentValueOfCashFlows) {
  const char* name = "Present value of a series of cash flows";
  // A single time outside 0 to 200 refuses the whole series.
  const std::string times = refused(name, "every time must lie between 0 and 200 years.");
  // PV = 100/1.05 + 200/1.05² + 300/1.05³ = 535.795270489. AV_at_last is taken at the largest
  // time, not the last listed: for times [3, 1] it is 100 + 200 × 1.05² = 320.5. Lists may be
  // written as JSON arrays or as text with brackets, commas or blanks. A length mismatch is
  // reported before a time of 300 is checked, and an empty list is refused by the declared minimum
  // of entries.
  expect_cases({
      {"three flows", "act_present_value_cash_flows",
       R"({"amounts": "[100, 200, 300]", "times": "[1, 2, 3]", "i": "0.05"})", kSolved, "",
       {{"PV", "535.795270489"}, {"AV_at_last", "620.25"}}},
      {"lists as JSON arrays", "act_present_value_cash_flows",
       R"({"amounts": [100, 200, 300], "times": [1, 2, 3], "i": 0.05})", kSolved, "",
       {{"PV", "535.795270489"}, {"AV_at_last", "620.25"}}},
      {"negative amount", "act_present_value_cash_flows",
       R"({"amounts": "-1000, 400, 400, 400", "times": "0 1 2 3", "i": "0.08"})", kSolved, "",
       {{"PV", "30.8387948992"}, {"AV_at_last", "38.848"}}},
      {"largest time listed first", "act_present_value_cash_flows",
       R"({"amounts": "[100, 200]", "times": "[3, 1]", "i": "0.05"})", kSolved, "",
       {{"PV", "276.859950329"}, {"AV_at_last", "320.5"}}},
      {"flows that cancel", "act_present_value_cash_flows",
       R"({"amounts": "[50, -50]", "times": "[1, 1]", "i": "0.1"})", kSolved, "",
       {{"PV", "0.0"}, {"AV_at_last", "0.0"}}},
      {"latest time", "act_present_value_cash_flows", R"({"amounts": "[100]", "times": "[200]", "i": "0.99"})",
       kSolved, "", {{"PV", "1.69583938791e-58"}, {"AV_at_last", "100.0"}}},
      {"time zero", "act_present_value_cash_flows", R"({"amounts": [100], "times": [0], "i": "0.05"})", kSolved,
       "", {{"PV", "100.0"}, {"AV_at_last", "100.0"}}},
      {"time past 200", "act_present_value_cash_flows", R"({"amounts": "[100]", "times": "[200.5]", "i": "0.05"})",
       kInvalid, times, {}},
      {"negative time", "act_present_value_cash_flows", R"({"amounts": "[100]", "times": "[-0.5]", "i": "0.05"})",
       kInvalid, times, {}},
      {"lengths differ before times are read", "act_present_value_cash_flows",
       R"({"amounts": "[100, 200, 300]", "times": "[1, 300]", "i": "0.05"})", kInvalid,
       refused(name, "give one time for every amount."), {}},
      {"rate zero", "act_present_value_cash_flows", R"({"amounts": "[100]", "times": "[1]", "i": "0"})", kInvalid,
       refused(name, kRate), {}},
      {"rate one", "act_present_value_cash_flows", R"({"amounts": "[100]", "times": "[1]", "i": "1"})", kInvalid,
       refused(name, kRate), {}},
      {"no flows", "act_present_value_cash_flows", R"({"amounts": [], "times": [], "i": "0.05"})", kInvalid,
       "amounts: needs at least 1 entries, got 0.", {}},
  });
}

TEST(ProceduresEndToEndTest, DurationAndConvexity) {
  const char* name = "Macaulay and modified duration and convexity of cash flows";
  // The bond at its own coupon rate has PV 100. Modified duration is macaulay/(1+i): 2.85941043084
  // / 1.05 = 2.72324802937. A single flow at t = 5 has macaulay 5, and convexity 5 × 6 / 1.05² =
  // 27.2108843537. Flows only at time zero give zeros. Negative amounts are refused before the
  // time bound is checked.
  expect_cases({
      {"bond", "act_duration_convexity", R"({"amounts": "[5, 5, 105]", "times": "[1, 2, 3]", "i": "0.05"})",
       kSolved, "",
       {{"PV", "100.0"},
        {"macaulay", "2.85941043084"},
        {"modified", "2.72324802937"},
        {"convexity", "10.2056241998"}}},
      {"two flows", "act_duration_convexity", R"({"amounts": [1000, 2000], "times": [2, 10], "i": 0.04})", kSolved,
       "",
       {{"PV", "2275.68455067"},
        {"macaulay", "6.74979130918"},
        {"modified", "6.49018395114"},
        {"convexity", "62.6361751289"}}},
      {"single flow", "act_duration_convexity", R"({"amounts": "[100]", "times": "[5]", "i": "0.05"})", kSolved, "",
       {{"PV", "78.3526166468"}, {"macaulay", "5.0"}, {"modified", "4.7619047619"}, {"convexity", "27.2108843537"}}},
      {"flows at time zero", "act_duration_convexity", R"({"amounts": "[100, 50]", "times": "[0, 0]", "i": "0.05"})",
       kSolved, "", {{"PV", "150.0"}, {"macaulay", "0.0"}, {"modified", "0.0"}, {"convexity", "0.0"}}},
      {"a zero amount", "act_duration_convexity", R"({"amounts": "[0, 10]", "times": "[1, 2]", "i": "0.05"})",
       kSolved, "", {{"macaulay", "2.0"}}},
      {"all amounts zero", "act_duration_convexity", R"({"amounts": "[0, 0]", "times": "[1, 2]", "i": "0.05"})",
       kInvalid, refused(name, "the present value must be positive."), {}},
      {"negative amount before a bad time", "act_duration_convexity",
       R"({"amounts": "[-1, 10]", "times": "[1, 300]", "i": "0.05"})", kInvalid,
       refused(name, "the cash flows must be zero or positive (liability or bond cash flows)."), {}},
      {"time past 200", "act_duration_convexity", R"({"amounts": "[1, 10]", "times": "[1, 300]", "i": "0.05"})",
       kInvalid, refused(name, "every time must lie between 0 and 200 years."), {}},
      {"lengths differ", "act_duration_convexity", R"({"amounts": "[1, 2, 3]", "times": "[1, 2]", "i": "0.05"})",
       kInvalid, refused(name, "give one time for every amount."), {}},
      {"rate one", "act_duration_convexity", R"({"amounts": "[100]", "times": "[1]", "i": "1"})", kInvalid,
       refused(name, kRate), {}},
  });
}

TEST(ProceduresEndToEndTest, PurePremiumRate) {
  const char* name = "Indicated rate by the pure premium method";
  // Q's bounds are open at both ends: -0.5 and 1 are refused, while -0.49 solves.
  const std::string profit = refused(name, "the profit provision Q must lie between -50% and 100%.");
  // Pure premium is L/X = 500000/2000 = 250. Rate is (pure premium + Fe)/(1 − V − Q) = 280/0.8 =
  // 350, and with no losses 30/0.8 = 37.5. V + Q = 1 leaves nothing for losses. L is checked
  // before X, so a negative L is reported even when X is zero.
  expect_cases({
      {"with profit", "act_pure_premium_rate", R"({"L": "500000", "X": "2000", "Fe": "30", "V": "0.15", "Q": "0.05"})",
       kSolved, "", {{"pure_premium", "250.0"}, {"rate", "350.0"}}},
      {"no profit", "act_pure_premium_rate", R"({"L": 90000, "X": 600, "Fe": 20, "V": 0.2, "Q": 0})", kSolved, "",
       {{"pure_premium", "150.0"}, {"rate", "212.5"}}},
      {"no losses", "act_pure_premium_rate", R"({"L": "0", "X": "2000", "Fe": "30", "V": "0.15", "Q": "0.05"})",
       kSolved, "", {{"pure_premium", "0.0"}, {"rate", "37.5"}}},
      {"negative profit", "act_pure_premium_rate", R"({"L": "100000", "X": "1000", "Fe": "0", "V": "0", "Q": "-0.25"})",
       kSolved, "", {{"pure_premium", "100.0"}, {"rate", "80.0"}}},
      {"profit just above -50%", "act_pure_premium_rate",
       R"({"L": "500000", "X": "2000", "Fe": "30", "V": "0.15", "Q": "-0.49"})", kSolved, "",
       {{"pure_premium", "250.0"}}},
      {"profit -50%", "act_pure_premium_rate", R"({"L": "500000", "X": "2000", "Fe": "30", "V": "0.15", "Q": "-0.5"})",
       kInvalid, profit, {}},
      {"profit 100%", "act_pure_premium_rate", R"({"L": "500000", "X": "2000", "Fe": "30", "V": "0.15", "Q": "1"})",
       kInvalid, profit, {}},
      {"no variable expenses", "act_pure_premium_rate",
       R"({"L": "500000", "X": "2000", "Fe": "30", "V": "0", "Q": "0.05"})", kSolved, "", {{"pure_premium", "250.0"}}},
      {"variable expenses 100%", "act_pure_premium_rate",
       R"({"L": "500000", "X": "2000", "Fe": "30", "V": "1", "Q": "0.05"})", kInvalid,
       refused(name, "the variable expense ratio V must be a fraction between 0 and 1."), {}},
      {"nothing left for losses", "act_pure_premium_rate",
       R"({"L": "500000", "X": "2000", "Fe": "30", "V": "0.6", "Q": "0.4"})", kInvalid,
       refused(name, "the variable expenses and profit leave nothing for losses."), {}},
      {"no exposures", "act_pure_premium_rate", R"({"L": "500000", "X": "0", "Fe": "30", "V": "0.15", "Q": "0.05"})",
       kInvalid, refused(name, "the exposures must be a positive number."), {}},
      {"losses tested before exposures", "act_pure_premium_rate",
       R"({"L": "-1", "X": "0", "Fe": "30", "V": "0.15", "Q": "0.05"})", kInvalid,
       refused(name, "the losses and the fixed expense per exposure must be zero or positive."), {}},
  });
}

TEST(ProceduresEndToEndTest, LossRatioRateChange) {
  const char* name = "Indicated rate change by the loss ratio method";
  // Loss ratio is L/EP = 0.65 and permissible is 1 − V − Q = 0.8, in which F plays no part. Change
  // is (loss ratio + F)/permissible − 1 = 0.75/0.8 − 1 = -0.0625. With F = V = 1, F's refusal
  // comes first.
  expect_cases({
      {"rates too high", "act_loss_ratio_rate_change",
       R"({"L": "650000", "EP": "1000000", "F": "0.1", "V": "0.15", "Q": "0.05"})", kSolved, "",
       {{"change", "-0.0625"}, {"loss_ratio", "0.65"}, {"permissible", "0.8"}}},
      {"rates too low", "act_loss_ratio_rate_change",
       R"({"L": 75000, "EP": 100000, "F": 0.05, "V": 0.2, "Q": 0.03})", kSolved, "",
       {{"change", "0.038961038961"}, {"loss_ratio", "0.75"}, {"permissible", "0.77"}}},
      {"no losses", "act_loss_ratio_rate_change",
       R"({"L": "0", "EP": "1000000", "F": "0.1", "V": "0.15", "Q": "0.05"})", kSolved, "",
       {{"change", "-0.875"}, {"loss_ratio", "0.0"}, {"permissible", "0.8"}}},
      {"no loads", "act_loss_ratio_rate_change", R"({"L": "800000", "EP": "1000000", "F": "0", "V": "0", "Q": "0"})",
       kSolved, "", {{"change", "-0.2"}, {"loss_ratio", "0.8"}, {"permissible", "1.0"}}},
      {"no change", "act_loss_ratio_rate_change",
       R"({"L": "600000", "EP": "1000000", "F": "0.2", "V": "0.2", "Q": "0"})", kSolved, "", {{"change", "0.0"}}},
      {"fixed expenses tested before variable", "act_loss_ratio_rate_change",
       R"({"L": "650000", "EP": "1000000", "F": "1", "V": "1", "Q": "0.05"})", kInvalid,
       refused(name, "the fixed expense ratio F must be a fraction between 0 and 1."), {}},
      {"no earned premium", "act_loss_ratio_rate_change",
       R"({"L": "650000", "EP": "0", "F": "0.1", "V": "0.15", "Q": "0.05"})", kInvalid,
       refused(name, "the earned premium at current rates must be a positive number."), {}},
  });
}

// Keys are matched exactly: the engine refuses the near misses before any
// procedure runs.
TEST(ProceduresEndToEndTest, KeysMatchExactly) {
  // Wrong case, a trailing blank, a truncation and an extra letter; the message echoes each key
  // verbatim, blank included.
  for (const char* key : {"ACT_PERPETUITY", "act_perpetuity ", "act_perpetuit", "act_cape_codx"}) {
    const Answer a = solve_request(key, R"({"i": "0.05"})");
    EXPECT_EQ(a.outcome, kInvalid) << key;
    EXPECT_EQ(a.message, "unknown capability '" + std::string(key) + "'") << key;
  }
}

// Closed forms that cancel would put a_n above n and the interest paid below
// zero at a rate this small.
TEST(ProceduresEndToEndTest, TinyRatesKeepTheirSense) {
  // With ten payments each discounted by less than 1, a_10 must stay strictly below 10 even when i
  // is nearly zero.
  const Answer level = solve_request("act_annuity_certain", R"({"n": "10", "i": "1e-12"})");
  ASSERT_EQ(level.outcome, kSolved) << level.message;
  ASSERT_TRUE(level.value.has_value());
  EXPECT_LT(*level.value, 10.0);

  // Ten payments at a positive rate pay back more than L, so the total interest must stay above
  // zero.
  const Answer loan = solve_request("act_loan_amortization", R"({"L": "1000", "i": "1e-12", "n": "10", "t": "5"})");
  ASSERT_EQ(loan.outcome, kSolved) << loan.message;
  const OutputValue* interest = find_output(loan, "total_interest");
  ASSERT_NE(interest, nullptr);
  ASSERT_TRUE(interest->value.as_double().has_value());
  EXPECT_GT(*interest->value.as_double(), 0.0);
}

// The whole answer as a caller reads it, from the request text.
TEST(ProceduresEndToEndTest, AnswerJson) {
  // engine_compute goes from request text to answer text; exact string equality pins the key
  // order, the number spelling (20.0, 1e+308, t as 10.0) and the members present.
  const Pack& model = model_accessor().pack;
  EXPECT_EQ(engine_compute(model, R"({"key": "act_perpetuity", "inputs": {"i": "0.05"}})"),
            R"({"outcome":"SOLVED","message":"","value":20.0,"unit":"","solved_for":"a_inf",)"
            R"("si":[["i",0.05]],"values":[["a_inf",20.0,""],["a_due_inf",21.0,""],["a_cont_inf",20.4959343143,""]],)"
            R"("target":"a_inf","phrase":"perpetuity-immediate 1/i","assumptions":["0 < i < 1"],)"
            R"("name":"Present value of a perpetuity",)"
            R"("equation":"a_inf = 1/i, a-due_inf = 1/d = (1+i)/i, continuous 1/delta"})");
  // A refused answer writes null for value and unit and still echoes solved_for and the inputs
  // read in si; it has no values, target, phrase, assumptions, name or equation members.
  EXPECT_EQ(engine_compute(model, R"({"key": "act_accumulated_value", "inputs": {"P": "1e308", "i": "0.5", "t": 10}})"),
            R"({"outcome":"INVALID_INPUT","message":"Accumulated and present value of a single amount: the result )"
            R"(is too large to represent for these inputs.","value":null,"unit":null,"solved_for":"AV",)"
            R"("si":[["P",1e+308],["i",0.5],["t",10.0]]})");
}

}  // namespace
}  // namespace qv::act
