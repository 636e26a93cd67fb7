/*
 * Builds a Procedure from one JSON record, reading inputs, outputs, conditions and equations in
 * that order. The first expression that fails to read returns its error at once and refuses the
 * whole procedure. Input specs cannot fail; only output formulas, condition differences and
 * equation sides can. Every other field is read through the lenient field helpers and takes its
 * default when missing or mistyped.
 */
#include "pack/record_readers.hpp"

#include "expr/expr_json.hpp"
#include "pack/expr_fields.hpp"
#include "pack/input_bounds.hpp"
#include "pack/json_fields.hpp"

namespace qv {

namespace {

Result<OutputSpec> read_output_spec(JsonNode record) {
  OutputSpec out;
  const JsonNode expr = field_or_null(record, "expr");
  // A missing "expr" reads as null, so only a present non-null value is parsed; without one the
  // output keeps no formula.
  if (!expr.is_null()) {
    QV_TRY(Expr e, expr_from_json(expr.value()));
    out.expr = std::move(e);
  }
  out.symbol = text_field(record, "symbol");
  out.kind = text_field(record, "kind");
  // Classifying the kind text once lets declared_unit test the sentinel instead of comparing
  // strings on every answer.
  out.kind_sentinel = kind_sentinel_named(out.kind);
  out.meaning = text_field(record, "meaning");
  return out;
}

// A comparison or a type written no known way loads as Other or Unknown
// with its text kept: the engine takes any document the loader does not
// refuse, and a model's own loading may check the texts.
Result<Condition> read_condition(JsonNode record) {
  std::string text = text_field(record, "text");
  // Unlike the text fields around it, a missing or malformed "diff" refuses the condition.
  QV_TRY(Expr diff, expr_field(record, "diff"));
  std::string op = text_field(record, "op");
  const ConditionOp named = condition_op_named(op);
  return Condition{std::move(text), std::move(diff), named, std::move(op)};
}

Result<Equation> read_equation(JsonNode record) {
  QV_TRY(Expr lhs, expr_field(record, "lhs"));
  QV_TRY(Expr rhs, expr_field(record, "rhs"));
  return Equation{std::move(lhs), std::move(rhs)};
}

InputSpec read_input_spec(JsonNode record) {
  InputSpec in;
  in.symbol = text_field(record, "symbol");
  in.kind = text_field(record, "kind");
  in.kind_sentinel = kind_sentinel_named(in.kind);
  in.meaning = text_field(record, "meaning");
  // The fallback is true, so an input is required unless the document writes JSON false.
  in.required = flag_field(record, "required", true);
  in.type_text = text_field(record, "type");
  in.type = input_type_named(in.type_text);
  in.choices = text_list(record, "choices");
  // A missing, non-numeric or non-finite bound leaves the limit unset rather than refusing the
  // record.
  in.min = read_input_bound(field_or_null(record, "min"));
  in.max = read_input_bound(field_or_null(record, "max"));
  in.min_length = read_length_bound(field_or_null(record, "min_length"));
  in.max_length = read_length_bound(field_or_null(record, "max_length"));
  return in;
}

}  // namespace

Result<Procedure> read_procedure(JsonNode record) {
  Procedure p;
  const JsonNode inputs = field_or_null(record, "inputs");
  p.inputs.reserve(inputs.size());
  for (const JsonNode r : inputs.elements()) p.inputs.push_back(read_input_spec(r));
  const JsonNode outputs = field_or_null(record, "outputs");
  p.outputs.reserve(outputs.size());
  for (const JsonNode r : outputs.elements()) {
    // The first output whose formula fails ends the read; later outputs, conditions and equations
    // are not looked at.
    QV_TRY(OutputSpec out, read_output_spec(r));
    p.outputs.push_back(std::move(out));
  }
  // A missing or non-array "conditions" gives no conditions; the same holds for "equations" below.
  for (const JsonNode r : array_field(record, "conditions")) {
    QV_TRY(Condition c, read_condition(r));
    p.conditions.push_back(std::move(c));
  }
  for (const JsonNode r : array_field(record, "equations")) {
    QV_TRY(Equation e, read_equation(r));
    p.equations.push_back(std::move(e));
  }
  // The texts are read after every step that can fail, so they are built only for a procedure that
  // loads.
  p.key = text_field(record, "key");
  p.name = text_field(record, "name");
  p.method = text_field(record, "method");
  p.primary = text_field(record, "primary");
  p.assumptions = text_list(record, "assumptions");
  p.structured_example = text_field(record, "structured_example");
  // Native only for a JSON true; anything else reads as false.
  p.native = flag_field(record, "native");
  p.topic = text_field(record, "topic");
  p.keywords = text_list(record, "keywords");
  p.templates = text_list(record, "templates");
  p.questions = text_list(record, "questions");
  return p;
}

}  // namespace qv
