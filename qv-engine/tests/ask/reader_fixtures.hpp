/*
 * Builds the small model the reader tests run against, with helpers for plain outputs and
 * dimensioned inputs and a printer for a Candidate's inputs. reader_model fills three quantity
 * kinds and six procedures in a fixed order, and tests reach procedures by index, so inserting one
 * in the middle shifts them. Together the procedures cover scalar, list, integer, choice and
 * dimensioned inputs, one optional input, and outputs whose meanings share words with the inputs.
 */
#pragma once
// Procedures with outputs, kinds and choices for the tests of the readers
// of typed questions.
#include <string>
#include <vector>

#include "ask/build_reader_index.hpp"
#include "ask/candidate.hpp"
#include "ask/tokenize_question.hpp"
#include "ask/values_agree.hpp"
#include "ask_fixtures.hpp"

namespace qv::ask_test {

// Every output gets the number kind and its matching sentinel; only the symbol and meaning vary.
inline OutputSpec output(std::string symbol, std::string meaning) {
  OutputSpec o;
  o.symbol = std::move(symbol);
  o.kind = "number";
  o.kind_sentinel = KindSentinel::Number;
  o.meaning = std::move(meaning);
  return o;
}

// Starts from a plain number input and replaces its kind. The sentinel is derived from the new
// kind name, so the two stay consistent.
inline InputSpec kind_input(std::string symbol, std::string kind, std::string meaning) {
  InputSpec in = number_input(std::move(symbol), std::move(meaning));
  in.kind = std::move(kind);
  in.kind_sentinel = kind_sentinel_named(in.kind);
  return in;
}

inline QuantityKind quantity_kind(std::string name, std::string unit, Dim dim) {
  // The final flag is false for every kind built here.
  return QuantityKind{std::move(name), std::move(unit), dim, false};
}

// Shared with the tests, so expected dimensions compare against the same Dim values the model's
// kinds hold.
inline const Dim kTimeDim = Dim::base(BaseQuantity::Time);
inline const Dim kLengthDim = Dim::base(BaseQuantity::Length);

// Interest theory procedures with their outputs, a list procedure, a
// choice procedure and one with a dimensioned input.
inline Pack reader_model() {
  Pack pack;
  pack.model = "reader_test";
  pack.version = "1";
  // The number kind has an empty unit and a dimensionless Dim. time and length carry their own
  // units and base dimensions, which the fall-time cases rely on when a unit must follow h.
  pack.kinds.emplace("number", quantity_kind("number", "", Dim()));
  pack.kinds.emplace("time", quantity_kind("time", "s", kTimeDim));
  pack.kinds.emplace("length", quantity_kind("length", "m", kLengthDim));

  Procedure av = procedure("act_accumulated_value", "Accumulated and present value of a single amount",
                           "interest theory / compound interest", {"Accumulated value: P = 1000, i = 0.05, t = 10"});
  av.inputs = {number_input("P", "amount"), number_input("i", "annual effective interest rate (5% or 0.05)"),
               number_input("t", "time in years")};
  av.outputs = {output("AV", "accumulated value P(1+i)^t"), output("PV", "present value P v^t"),
                output("factor", "accumulation factor (1+i)^t")};
  av.primary = "AV";

  Procedure perp = procedure("act_perpetuity", "Present value of a perpetuity", "interest theory / annuities-certain",
                             {"Perpetuity: i = 0.05"});
  perp.inputs = {number_input("i", "annual effective interest rate")};
  perp.outputs = {output("a_inf", "present value of a perpetuity-immediate"),
                  output("a_due_inf", "present value of a perpetuity-due")};
  perp.primary = "a_inf";

  Procedure flows = procedure("act_present_value_cash_flows", "Present value of a series of cash flows",
                              "interest theory / cash flows", {"Cash flows: amounts = [100, 200], times = [1, 2], i = 0.05"});
  InputSpec amounts = number_input("amounts", "payment amounts", InputType::Vector);
  InputSpec times = number_input("times", "payment times in years", InputType::Vector);
  flows.inputs = {amounts, times, number_input("i", "annual effective interest rate")};
  flows.outputs = {output("PV", "present value of the cash flows"), output("AV_at_last", "value at the last payment")};
  flows.primary = "PV";

  Procedure rate = procedure("act_nominal_to_effective_rate", "Effective rate from a nominal rate",
                             "interest theory / rates", {"Effective rate: rate = 0.06, m = 12, kind = interest"});
  // Created through number_input and then turned into a Choice with three allowed values. The
  // tests match constant_force from the words "constant force".
  InputSpec kind = number_input("kind", "interest or discount", InputType::Choice);
  kind.choices = {"interest", "discount", "constant_force"};
  rate.inputs = {number_input("rate", "nominal annual rate"), number_input("m", "conversions per year", InputType::Integer), kind};
  rate.outputs = {output("i", "effective annual interest rate"), output("d", "effective annual discount rate")};
  rate.primary = "i";

  Procedure fall = procedure("act_fall_time", "Fall time of a dropped body", "mechanics", {"Fall: h = 10 m"});
  fall.inputs = {kind_input("h", "length", "drop height"), kind_input("tau", "time", "reaction time")};
  // Marking tau as not required keeps it out of a Candidate's needs when a question leaves it
  // unread.
  fall.inputs[1].required = false;
  fall.outputs = {output("T", "fall time")};
  fall.primary = "T";

  Procedure mean = procedure("act_sample_mean", "Mean of a sample", "statistics", {"Mean: x = [1, 2, 3]"});
  // Same inputs as act_weighted in the tests except for w's meaning, which is the only thing
  // separating their results.
  mean.inputs = {number_input("x", "the data", InputType::Vector), number_input("w", "the value")};
  mean.outputs = {output("mean", "sample mean")};
  mean.primary = "mean";

  // This order fixes the indices tests use: av is 0 and fall is 4.
  pack.procedures = {av, perp, flows, rate, fall, mean};
  return pack;
}

// "name=json" of each placed input, in order.
inline std::string inputs_text(const ask::Candidate& c) {
  std::string out;
  for (const NamedInput& in : c.inputs) {
    if (!out.empty()) out += ' ';
    // Uses the same "name=json" form as the stages helper, so expected strings read alike in both
    // tests.
    out.append(in.name).append("=").append(json_write(ask::input_value_to_json(in.value)));
  }
  return out;
}

}  // namespace qv::ask_test
