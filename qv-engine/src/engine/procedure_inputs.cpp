// Reading one given input of a procedure: a plain number, a quantity with a
// unit of its kind, or a value coerced to the input's declared type.
#include <cmath>
#include <string>

#include "coerce/coerce_input.hpp"
#include "coerce/input_value_text.hpp"
#include "engine/unreadable_quantity.hpp"
#include "engine/error_answers.hpp"
#include "text/echo_text.hpp"
#include "engine/plain_number.hpp"
#include "engine/procedure_steps.hpp"
#include "engine/reused_text.hpp"
#include "engine/split_number_unit.hpp"
#include "engine/outcome.hpp"
#include "units/unit_text.hpp"

namespace qv {
namespace {

// Every refusal built in this file goes through here, so all of them carry Outcome::InvalidInput
// with the message unchanged.
Answer invalid(std::string message) { return make_error_answer(Outcome::InvalidInput, message); }

// Lists each declared input as "symbol (meaning)", in declaration order. For example, inputs m
// (mass) and v (speed) end the message with "It takes: m (mass), v (speed)." The unknown name is
// passed through shorten_echo before it is echoed.
Answer not_an_input(const Procedure& procedure, std::string_view key, std::string_view name) {
  std::string takes;
  for (const InputSpec& spec : procedure.inputs) {
    // The separator goes before every item except the first, so the list has no leading or
    // trailing comma.
    if (!takes.empty()) takes += ", ";
    takes += spec.symbol + " (" + spec.meaning + ")";
  }
  std::string message = "'";
  message.append(shorten_echo(name)).append("' is not an input of ").append(key).append(". It takes: ").append(takes).append(".");
  return invalid(message);
}

// Used both for text that does not read as a number and for a number that reads but is not finite.
Answer not_a_number(const NamedInput& input) {
  return invalid(input.name + "=" + input_value_display(input.value) + " is not a number.");
}

// Replaces each underscore with a blank, so a kind named "a_b" is shown as "a b" in the message.
std::string with_blanks(std::string text) {
  for (char& c : text)
    if (c == '_') c = ' ';
  return text;
}

// A value of a kind of the model, converted to base units with the unit
// given (or the kind's own).
std::variant<double, Answer> read_quantity(const QuantityKind& kind, const NamedInput& input) {
  const std::optional<NumberWithUnit> split = split_number_unit(input.value, kind.unit);
  if (!split) return unreadable_quantity_answer(input.value, kind, input.name);
  const Result<Unit> unit = read_unit_quantity(split->unit);
  if (!unit) return unreadable_quantity_answer(input.value, kind, input.name);
  // A unit that reads but has another dimension is refused, and the message names the kind's own
  // unit as the example to follow.
  if (unit.value().dim != kind.dim)
    return invalid(input.name + " is a " + with_blanks(kind.name) + ": its unit must be like " + kind.unit +
                   ", not '" + split->unit + "'.");
  // Base value = number × factor, plus the unit's offset unless the kind is a difference. With
  // factor 1 and offset 100, an input of 20 becomes 120 for an absolute kind but stays 20 for a
  // difference kind.
  double base = split->number * unit.value().factor;
  if (!kind.difference) base += unit.value().offset;
  return base;
}

std::variant<double, Answer> read_number(const Pack& model, const InputSpec& spec, const NamedInput& input) {
  // The Number sentinel forces the end iterator, so the input takes the plain-number path. A kind
  // name that is missing from the model takes the same path.
  const auto kind = spec.kind_sentinel == KindSentinel::Number ? model.kinds.end() : model.kinds.find(spec.kind);
  if (kind == model.kinds.end()) {
    if (const std::optional<double> d = read_plain_number(input.value)) return *d;
    return not_a_number(input);
  }
  return read_quantity(kind->second, input);
}

// Records the value through set_read_value and also as the number argument. insert_or_assign means
// an input given twice keeps only its last value.
void keep_number(ProcedureWork& work, const std::string& name, double value) {
  set_read_value(work.read.si, name, value);
  work.args.insert_or_assign(name, CoercedValue::number(value));
}

// A not-of-type error gets its own message naming the expected type and echoing the value. Any
// other coerce error keeps the message coerce_input wrote.
std::optional<Answer> read_coerced(const InputSpec& spec, const NamedInput& input, ProcedureWork& work) {
  CoerceResult result = coerce_input(spec, input.value);
  if (auto* error = std::get_if<CoerceError>(&result)) {
    if (error->is_not_of_type())
      return invalid(input.name + ": expected a " + std::string(written_type(spec)) + ", got " +
                     input_value_display(input.value) + ".");
    return invalid(error->message_text() + ".");
  }
  CoercedValue& value = std::get<CoercedValue>(result);
  // Only text values are also recorded in text_inputs; every coerced value goes into args under
  // the input's name.
  if (auto* text = std::get_if<std::string>(&value.data)) set_read_text(work.read.text_inputs, input.name, *text);
  work.args.insert_or_assign(input.name, std::move(value));
  return std::nullopt;
}

}  // namespace

// The order of checks: an unknown name is refused first. A Number input is read, converted and
// checked for finiteness. A Choice input, or any input of a native procedure, is coerced. Every
// other type is refused as unsupported.
std::optional<Answer> read_procedure_input(const Pack& model, const Procedure& procedure, std::string_view key,
                                           const NamedInput& input, ProcedureWork& work) {
  const InputSpec* spec = find_input_spec(procedure, input.name);
  if (spec == nullptr) return not_an_input(procedure, key, input.name);

  if (spec->type == InputType::Number) {
    std::variant<double, Answer> read = read_number(model, *spec, input);
    if (auto* refusal = std::get_if<Answer>(&read)) return std::move(*refusal);
    const double value = std::get<double>(read);
    // Every later step computes with this value: infinities and NaN (from
    // "inf/2", an overflowing number or unit, a JSON 1e999) are refused here.
    if (!std::isfinite(value)) return not_a_number(input);
    keep_number(work, input.name, value);
    return std::nullopt;
  }
  if (spec->type == InputType::Choice || procedure.native) return read_coerced(*spec, input, work);
  return invalid(input.name + ": a " + std::string(written_type(*spec)) + " input is not supported by this build.");
}

}  // namespace qv
