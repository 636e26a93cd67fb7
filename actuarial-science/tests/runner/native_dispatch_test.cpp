/*
 * Checks how native_dispatch and run_procedure turn a key and a map of coerced inputs into an
 * outcome: done with outputs and a residual, rejected with a reason, or no answer. Keys are
 * matched byte for byte through find_procedure over procedure_table. Inputs are fetched by each
 * entry's declared symbols, and the body runs only when all of them are present. describe flattens
 * each outcome to one string, so every case compares as text.
 */
#include "dispatch/native_dispatch.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "json/json.hpp"
#include "dispatch/procedure_table.hpp"
#include "test_support/body_values.hpp"

namespace qv::act {
namespace {

using namespace qv::test_support::body_values;

// Short builders of CoercedValue inputs keep each case table row on one line.
CoercedValue num(double d) { return CoercedValue::number(d); }
CoercedValue whole(std::int64_t i) { return CoercedValue::integer(i); }
CoercedValue text(const char* s) { return CoercedValue::text(s); }
CoercedValue vec(std::vector<double> v) { return CoercedValue::vector(std::move(v)); }

// "done" with the outputs and "r=0" when the residual is zero, "rejected:"
// with the reason, or "no answer".
std::string describe(const NativeOutcome& o) {
  if (const auto* r = o.as_rejected()) return "rejected: " + r->reason;
  if (o.is_no_answer()) return "no answer";
  const auto* d = o.as_done();
  JsonObject members;
  for (const OutputPair& p : d->outputs) members.emplace_back(p.symbol, p.value);
  std::string out = "done " + json_write(JsonValue::object(std::move(members)));
  if (d->residual == 0.0) return out + " r=0";
  // A nonzero residual of at most 1e-9 prints as the fixed text "r<=1e-9" rather than its digits,
  // so a solver's tiny leftover, as in the annuity yield case, compares stably; a larger one
  // prints through std::to_string.
  return out + (d->residual <= 1e-9 ? " r<=1e-9" : " r=" + std::to_string(d->residual));
}

// A change of case, a leading or trailing space or newline, a missing or extra character, or the
// empty key yields no answer, never a rejection.
TEST(NativeDispatchTest, KeysAreMatchedExactly) {
  const NativeArgs perpetuity = {{"i", num(0.05)}};
  const std::string answered = "done {\"a_inf\":20.0,\"a_due_inf\":21.0,\"a_cont_inf\":20.4959343143} r=0";
  EXPECT_EQ(describe(native_dispatch("act_perpetuity", perpetuity)), answered);
  for (const char* key : {"ACT_PERPETUITY", "act_Perpetuity", "act_perpetuity ", " act_perpetuity",
                          "act_perpetuit", "act_perpetuityy", "act_perpetuity\n", "", "act_", "perpetuity"}) {
    EXPECT_EQ(describe(native_dispatch(key, perpetuity)), "no answer") << '"' << key << '"';
  }
}

TEST(NativeDispatchTest, EveryKeyIsFoundByItsLength) {
  std::set<std::size_t> lengths;
  for (const ProcedureEntry& entry : procedure_table()) {
    // Each entry must come back as that very row of the table, compared by address.
    EXPECT_EQ(find_procedure(entry.key), &entry) << entry.key;
    // The same key a byte longer or shorter names nothing (no key has 13 bytes).
    EXPECT_EQ(find_procedure(std::string(entry.key) + "x"), nullptr) << entry.key;
    lengths.insert(entry.key.size());
  }
  // The shortest and longest key lengths are pinned at 12 and 42, so the probes below test both
  // edges of the range.
  EXPECT_EQ(*lengths.begin(), 12u);
  EXPECT_EQ(*lengths.rbegin(), 42u);
  ASSERT_NE(find_procedure("act_cape_cod"), nullptr);
  ASSERT_NE(find_procedure("act_limited_fluctuation_severity_aggregate"), nullptr);
  // Keys one byte short of or past each boundary key must miss.
  EXPECT_EQ(find_procedure("act_cape_co"), nullptr);
  EXPECT_EQ(find_procedure("act_cape_codd"), nullptr);
  EXPECT_EQ(find_procedure("act_limited_fluctuation_severity_aggregatex"), nullptr);
}

// A missing input, or one whose symbol differs only in case, gives no answer; extra entries such
// as "zz" and "n" are ignored, and the map's order has no effect.
TEST(NativeDispatchTest, InputsAreFetchedBySymbolInInputOrder) {
  struct Case {
    const char* label;
    const char* key;
    NativeArgs args;
    std::string want;
  };
  const Case cases[] = {
      {"P, i, t whatever the map's order", "act_accumulated_value",
       {{"t", num(3.5)}, {"i", num(0.07)}, {"P", num(2500)}},
       "done {\"AV\":3167.98583141,\"PV\":1972.8623588,\"factor\":1.26719433256} r=0"},
      {"an undeclared entry is ignored", "act_accumulated_value",
       {{"P", num(1000)}, {"i", num(0.05)}, {"t", num(10)}, {"zz", text("x")}, {"n", whole(3)}},
       "done {\"AV\":1628.89462678,\"PV\":613.913253541,\"factor\":1.62889462678} r=0"},
      {"a missing input", "act_accumulated_value", {{"P", num(1000)}, {"i", num(0.05)}}, "no answer"},
      {"a symbol differing in case", "act_accumulated_value",
       {{"p", num(1000)}, {"i", num(0.05)}, {"t", num(10)}}, "no answer"},
      {"a choice arrives as a str", "act_nominal_to_effective_rate",
       {{"rate", num(0.08)}, {"m", whole(4)}, {"kind", text("discount")}},
       "done {\"i\":0.0841657847339,\"d\":0.07763184,\"delta\":0.0808108292701,\"v\":0.92236816} r=0"},
      {"an integer arrives as an int", "act_annuity_certain", {{"n", whole(10)}, {"i", num(0.05)}},
       "done {\"a_n\":7.72173492918,\"a_due\":8.10782167564,\"s_n\":12.5778925355,\"s_due\":13.2067871623,"
       "\"a_cont\":7.91320859505} r=0"},
      {"vectors arrive as lists of floats", "act_present_value_cash_flows",
       {{"amounts", vec({100, 200, 300})}, {"times", vec({1, 2, 3})}, {"i", num(0.05)}},
       "done {\"PV\":535.795270489,\"AV_at_last\":620.25} r=0"},
      {"a refusal of the body", "act_annuity_certain", {{"n", whole(0)}, {"i", num(0.05)}},
       "rejected: the number of payments n must be a whole number of at least 1"},
      {"the yield's own runner", "act_annuity_yield", {{"PV", num(7721.73)}, {"R", num(1000)}, {"n", whole(10)}},
       "done {\"i\":0.0500001314491,\"a_n\":7.72173} r<=1e-9"},
  };
  for (const Case& c : cases) EXPECT_EQ(describe(native_dispatch(c.key, c.args)), c.want) << c.label;
}

// AV = 1e308 * 1.5^10 is beyond the largest double: refused, not answered
// with a null value.
TEST(NativeDispatchTest, AnOverflowingOutputIsRefused) {
  const NativeArgs args = {{"P", num(1e308)}, {"i", num(0.5)}, {"t", num(10)}};
  EXPECT_EQ(describe(native_dispatch("act_accumulated_value", args)),
            "rejected: the result is too large to represent for these inputs");
}

// Counts calls of appends_to_its_input; each test that checks it sets it to 0 first.
int g_calls = 0;

// Appends to its list input and reports the length it saw.
PyResult appends_to_its_input(ProcedureInputs inputs) {
  ++g_calls;
  return body::run_body([&] {
    // Appending to xs grows the list this run was handed, which the next test watches.
    V xs = inputs[0];
    V seen = len(xs);
    body::append(xs, F(0.0));
    return body::dict({{"seen", seen}});
  });
}

TEST(NativeDispatchTest, EachRunGetsItsOwnInputs) {
  const ProcedureEntry entry{"act_test_appends", {"xs"}, appends_to_its_input};
  const NativeArgs args = {{"xs", vec({1, 2, 3})}};
  g_calls = 0;
  EXPECT_EQ(describe(run_procedure(entry, args)), "done {\"seen\":3} r=0");
  // Two calls are expected, yet the outcome still reports 3: had the second run been handed the
  // list the first one grew, it would have seen 4. The caller's args also keep their three
  // elements.
  EXPECT_EQ(g_calls, 2);
  EXPECT_EQ(args.at("xs"), vec({1, 2, 3}));
}

// A row whose body is not written yet answers no question.
TEST(NativeDispatchTest, ARowWithoutItsBodyGivesNoAnswer) {
  const ProcedureEntry entry{"act_test_unbuilt", {"xs"}, nullptr};
  EXPECT_EQ(describe(run_procedure(entry, {{"xs", vec({1})}})), "no answer");
}

TEST(NativeDispatchTest, AMissingInputNeverCallsTheBody) {
  // The entry declares "ys", which the args lack, so the outcome is no answer and g_calls stays 0.
  const ProcedureEntry entry{"act_test_appends", {"xs", "ys"}, appends_to_its_input};
  g_calls = 0;
  EXPECT_EQ(describe(run_procedure(entry, {{"xs", vec({1})}})), "no answer");
  EXPECT_EQ(g_calls, 0);
}

}  // namespace
}  // namespace qv::act
