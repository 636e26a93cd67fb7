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
  if (!expr.is_null()) {
    QV_TRY(Expr e, expr_from_json(expr.value()));
    out.expr = std::move(e);
  }
  out.symbol = text_field(record, "symbol");
  out.kind = text_field(record, "kind");
  out.meaning = text_field(record, "meaning");
  return out;
}

// A misspelt comparison would make its condition refuse every request, so
// it stops the load instead.
Result<Condition> read_condition(JsonNode record, const std::string& key) {
  std::string text = text_field(record, "text");
  QV_TRY(Expr diff, expr_field(record, "diff"));
  const std::string op = text_field(record, "op");
  const std::optional<ConditionOp> named = condition_op_named(op);
  if (!named) return PyError::value(key + ": a condition has the unknown comparison '" + op + "'");
  return Condition{std::move(text), std::move(diff), *named};
}

Result<Equation> read_equation(JsonNode record) {
  QV_TRY(Expr lhs, expr_field(record, "lhs"));
  QV_TRY(Expr rhs, expr_field(record, "rhs"));
  return Equation{std::move(lhs), std::move(rhs)};
}

// A misspelt type would send the input's values to no rule at all, so it
// stops the load instead.
Result<InputSpec> read_input_spec(JsonNode record, const std::string& key) {
  InputSpec in;
  in.symbol = text_field(record, "symbol");
  in.kind = text_field(record, "kind");
  in.meaning = text_field(record, "meaning");
  in.required = flag_field(record, "required", true);
  const std::string type = text_field(record, "type");
  const std::optional<InputType> named = input_type_named(type);
  if (!named) return PyError::value(key + ": the input " + in.symbol + " has the unknown type '" + type + "'");
  in.type = *named;
  in.choices = text_list(record, "choices");
  in.min = read_input_bound(field_or_null(record, "min"));
  in.max = read_input_bound(field_or_null(record, "max"));
  in.min_length = read_length_bound(field_or_null(record, "min_length"));
  in.max_length = read_length_bound(field_or_null(record, "max_length"));
  return in;
}

}  // namespace

Result<Procedure> read_procedure(JsonNode record) {
  Procedure p;
  p.key = text_field(record, "key");  // names the procedure in a load failure
  const JsonNode inputs = field_or_null(record, "inputs");
  p.inputs.reserve(inputs.size());
  for (const JsonNode r : inputs.elements()) {
    QV_TRY(InputSpec in, read_input_spec(r, p.key));
    p.inputs.push_back(std::move(in));
  }
  const JsonNode outputs = field_or_null(record, "outputs");
  p.outputs.reserve(outputs.size());
  for (const JsonNode r : outputs.elements()) {
    QV_TRY(OutputSpec out, read_output_spec(r));
    p.outputs.push_back(std::move(out));
  }
  for (const JsonNode r : array_field(record, "conditions")) {
    QV_TRY(Condition c, read_condition(r, p.key));
    p.conditions.push_back(std::move(c));
  }
  for (const JsonNode r : array_field(record, "equations")) {
    QV_TRY(Equation e, read_equation(r));
    p.equations.push_back(std::move(e));
  }
  p.name = text_field(record, "name");
  p.method = text_field(record, "method");
  p.primary = text_field(record, "primary");
  p.assumptions = text_list(record, "assumptions");
  p.structured_example = text_field(record, "structured_example");
  p.native = flag_field(record, "native");
  p.topic = text_field(record, "topic");
  p.keywords = text_list(record, "keywords");
  p.templates = text_list(record, "templates");
  p.questions = text_list(record, "questions");
  return p;
}

}  // namespace qv
