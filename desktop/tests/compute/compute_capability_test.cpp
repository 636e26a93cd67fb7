/*
 * Checks how a capability form becomes the engine's JSON request, how the engine's answer text is
 * shaped into a ComputeResult, and the whole path against the built-in actuarial model. The field
 * and accumulated helpers build act_accumulated_value forms by hand, and shaped feeds answer text
 * to shape_result together with the request built from the same form. The last two tests run the
 * real engine, so their values come from the model data rather than from literals here.
 */
#include <gtest/gtest.h>

#include "compute/compute_capability.hpp"
#include "data/input_form.hpp"
#include "data/manifest.hpp"
#include "model/model_entry.hpp"

namespace qv::desk {
namespace {

const act::ModelEntry& entry() { return act::actuarial_science_entry(); }

// Fields default to Number with no unit and no unit text.
FormField field(std::string name, std::string value, std::string unit = "", std::string unit_text = "",
                InputType kind = InputType::Number) {
  FormField f;
  f.name = std::move(name);
  f.value = std::move(value);
  f.unit = std::move(unit);
  f.unit_text = std::move(unit_text);
  f.kind = kind;
  return f;
}

CapabilityForm accumulated(std::vector<FormField> fields) {
  CapabilityForm form;
  form.key = "act_accumulated_value";
  form.model = "actuarial_science";
  form.fields = std::move(fields);
  return form;
}

// Blank and whitespace-only values are left out, so the request carries an empty inputs object and
// a null target, and computing gives NeedsInput with a message but no rows or equation line.
TEST(ComputeRequest, EmptyFormAsksWithNoInputs) {
  auto form = accumulated({field("P", ""), field("i", "  "), field("t", "")});
  EXPECT_EQ(build_request(form).text, R"({"key":"act_accumulated_value","inputs":{},"target":null})");
  auto r = compute_capability(entry(), form);
  EXPECT_EQ(r.outcome, Outcome::NeedsInput);
  EXPECT_FALSE(r.solved());
  EXPECT_FALSE(r.message.empty());
  EXPECT_TRUE(r.rows.empty());
  EXPECT_TRUE(r.equation_line.empty());
}

// Values and unit texts are trimmed, and a unit text that is only spaces adds nothing: " y " turns
// "10" into "10 y". The second P field, "2000" with no unit, replaces the first entirely, unit
// text included.
TEST(ComputeRequest, UnitsTargetsAndTrimming) {
  auto form = accumulated({field("P", " 1000 ", "1", "USD"), field("i", "0.05", "", "   "), field("t", "10", "yr", " y "),
                           field("x", "7"), field("P", "2000")});
  EXPECT_EQ(build_request(form).text,
            R"({"key":"act_accumulated_value","inputs":{"P":"2000","i":"0.05","t":"10 y","x":"7"},"target":null})");
  // Naming a target removes that field from the inputs, so x no longer appears.
  form.target = "x";
  EXPECT_EQ(build_request(form).text,
            R"({"key":"act_accumulated_value","inputs":{"P":"2000","i":"0.05","t":"10 y"},"target":"x"})");
}

// A Number text that reads as a finite number becomes a JSON number written in normal form ("007"
// and "+007" give 7, "5." gives 5.0, ".5" gives 0.5); overflow, trailing letters, "true" and a
// lone "-" stay quoted strings. Boolean text is matched without regard to case.
TEST(ComputeRequest, ExplanationValuesAreTyped) {
  constexpr InputType number = InputType::Number, boolean = InputType::Boolean;
  const std::tuple<InputType, const char*, const char*> cases[] = {
      {number, "0.05", "0.05"},       {number, "5", "5"},          {number, "007", "7"},
      {number, "+007", "7"},          {number, "-000", "-0"},      {number, "-12", "-12"},
      {number, "5.", "5.0"},          {number, "1e-7", "1e-7"},    {number, ".5", "0.5"},
      {number, "1e999", "\"1e999\""}, {number, "12abc", "\"12abc\""}, {number, "true", "\"true\""},
      {boolean, "TrUe", "true"},      {boolean, "FALSE", "false"}, {number, "-", "\"-\""},
  };
  for (const auto& [kind, text, json] : cases) {
    EXPECT_EQ(json_write(typed_value(kind, text)), json) << input_type_name(kind) << " " << text;
  }
  auto form = accumulated({field("P", " 1000 ")});
  // For explanations each field maps to its typed value beside its unit text, so " 1000 " becomes
  // the number 1000.
  EXPECT_EQ(json_write(build_request(form).explain_inputs), R"({"P":{"value":1000,"unit":""}})");
}

// The form defaults to one with no fields; the request passed to shape_result is built from that
// same form.
ComputeResult shaped(const std::string& answer, CapabilityForm form = accumulated({})) {
  return shape_result(answer, entry(), form, build_request(form));
}

// Each [name, value, unit] triple becomes a row: raw keeps every digit, a unit of "1" shows as
// empty, assumptions that are not strings (the 5) are dropped, and name and equation are joined
// with ": ".
TEST(ComputeResultShape, ValuesBecomeRows) {
  auto r = shaped(R"({"outcome":"SOLVED","message":"","value":1.5,"unit":"","values":[["AV",1628.894626777442,""],["n",3,"1"]],
                     "assumptions":["a",5,"b"],"name":"N","equation":"E"})");
  EXPECT_TRUE(r.solved());
  ASSERT_EQ(r.rows.size(), 2u);
  EXPECT_EQ(r.rows[0].name, "AV");
  EXPECT_EQ(r.rows[0].raw, "1628.894626777442");
  EXPECT_EQ(r.rows[1].unit, "");
  EXPECT_EQ(r.rows[1].text, "3");
  EXPECT_EQ(r.rows[1].raw, "3");
  EXPECT_EQ(r.equation_line, "N: E");
  EXPECT_EQ(r.assumptions, (std::vector<std::string>{"a", "b"}));
  EXPECT_FALSE(r.explanation);
}

// Without a values array the single value becomes one row named "value"; when the equation equals
// the name, the line is the name alone.
TEST(ComputeResultShape, SingleValueAndEquationLine) {
  auto r = shaped(R"({"outcome":"SOLVED","message":"m","value":12.5,"unit":"1","name":"N","equation":"N"})");
  ASSERT_EQ(r.rows.size(), 1u);
  EXPECT_EQ(r.rows[0].name, "value");
  EXPECT_EQ(r.rows[0].raw, "12.5");
  EXPECT_EQ(r.rows[0].unit, "");
  EXPECT_EQ(r.message, "m");
  EXPECT_EQ(r.equation_line, "N");

  // With no name the line starts with ": ", and a target names the single row instead of "value".
  auto t = shaped(R"({"outcome":"SOLVED","message":"","value":2,"unit":"","equation":"E","target":"P"})");
  EXPECT_EQ(t.equation_line, ": E");
  EXPECT_EQ(t.rows[0].name, "P");
  // The label comes from the form's field of that name.
  auto labelled = accumulated({field("P", "1")});
  labelled.fields[0].label = "amount";
  EXPECT_EQ(shaped(R"({"outcome":"SOLVED","value":2,"target":"P"})", labelled).rows[0].label, "amount");
}

// An outcome other than SOLVED discards any values, leaving no rows, and text that is not JSON
// gives InternalError with an empty message.
TEST(ComputeResultShape, RefusalsAndOddValues) {
  auto needs = shaped(R"({"outcome":"NEEDS_INPUT","message":"give P","value":null,"unit":"","values":[["AV",1,""]]})");
  EXPECT_FALSE(needs.solved());
  EXPECT_EQ(needs.message, "give P");
  EXPECT_TRUE(needs.rows.empty());

  auto broken = shaped("not json");
  EXPECT_EQ(broken.outcome, Outcome::InternalError);
  EXPECT_EQ(broken.message, "");

  // A code this program does not know is kept as given, and is no answer.
  auto unknown = shaped(R"({"outcome":"solved","message":"m","value":1})");
  EXPECT_FALSE(unknown.outcome.known());
  EXPECT_EQ(unknown.outcome.text(), "solved");
  EXPECT_FALSE(unknown.solved());
  EXPECT_TRUE(unknown.rows.empty());

  // Array values are written back as JSON, null shows as "none" with raw "null", a string's raw
  // text has no quotes, and a triple cut short to [5] gives a row with an empty name.
  auto odd = shaped(R"({"outcome":"SOLVED","values":[["a",[1,null],""],["b",null,""],["c",true,""],["d","text",""],[5]]})");
  ASSERT_EQ(odd.rows.size(), 5u);
  EXPECT_EQ(odd.rows[0].text, "[1,null]");
  EXPECT_EQ(odd.rows[0].raw, "[1,null]");
  EXPECT_EQ(odd.rows[1].text, "none");
  EXPECT_EQ(odd.rows[1].raw, "null");
  EXPECT_EQ(odd.rows[2].text, "true");
  EXPECT_EQ(odd.rows[3].raw, "text");
  EXPECT_EQ(odd.rows[4].name, "");
}

TEST(ComputeCapability, SolvesAFilledForm) {
  auto r = compute_capability(entry(), accumulated({field("P", "1000"), field("i", "0.05"), field("t", "10")}));
  EXPECT_EQ(r.outcome, Outcome::Solved) << r.message;
  EXPECT_TRUE(r.solved());
  ASSERT_FALSE(r.rows.empty());
  EXPECT_EQ(r.rows[0].name, "AV");
  // Beside an output, the manifest's meaning of it, when it has the record.
  const CapData* cap = find_cap(load_manifest(0), "act_accumulated_value");
  // The expected label follows the manifest, so the test holds whether or not the manifest has
  // this record.
  EXPECT_EQ(r.rows[0].label, cap && !cap->outputs.empty() ? cap->outputs[0].meaning : "");
  EXPECT_GE(r.elapsed_ms, 0.0);
  EXPECT_EQ(r.request, R"({"key":"act_accumulated_value","inputs":{"P":"1000","i":"0.05","t":"10"},"target":null})");
}

// The worked example's form: "5%" in the rate, whose label offers the
// percent form, computes as 0.05; the same in the time, whose label does not,
// reaches the engine as typed and is refused there.
TEST(ComputeCapability, PercentageOnlyWhereTheLabelOffersIt) {
  auto form = *build_form("act_accumulated_value");
  ASSERT_EQ(form.fields.size(), 3u);
  ASSERT_EQ(form.fields[1].name, "i");
  form.fields[1].value = "5%";
  const ComputeResult by_percent = compute_capability(entry(), form);
  EXPECT_EQ(by_percent.request,
            R"({"key":"act_accumulated_value","inputs":{"P":"1000","i":"0.05","t":"10"},"target":null})");
  ASSERT_TRUE(by_percent.solved()) << by_percent.message;
  form.fields[1].value = "0.05";
  // Comparing raw values shows "5%" computes exactly as typing 0.05 does.
  EXPECT_EQ(by_percent.rows[0].raw, compute_capability(entry(), form).rows[0].raw);

  form.fields[2].value = "10%";
  const ComputeResult refused = compute_capability(entry(), form);
  // "10%" reaches the request as typed, since the time's label offers no percent form.
  EXPECT_NE(refused.request.find(R"("t":"10%")"), std::string::npos) << refused.request;
  EXPECT_FALSE(refused.solved());
}

}  // namespace
}  // namespace qv::desk
