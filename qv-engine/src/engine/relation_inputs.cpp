/*
 * Reads the quantities of a formula request into RelationWork. Each given name is resolved to a
 * relation symbol and read as a plain number, or as a number with a unit of the symbol's kind
 * converted to base units, together with a text that shows it. apply_relation_defaults then gives
 * defaults to the symbols still without a value, except the target, and records each one as an
 * assumption. Defaults skip symbols that already have a value, so they must come after the given
 * inputs; this is also what keeps the defaulted names last in given_names. The "It takes" list is
 * built once by relation_quantity_list and passed into every read.
 */
#include "engine/relation_inputs.hpp"

#include "coerce/input_value_text.hpp"
#include "engine/unreadable_quantity.hpp"
#include "engine/error_answers.hpp"
#include "text/echo_text.hpp"
#include "engine/plain_number.hpp"
#include "engine/split_number_unit.hpp"
#include "engine/outcome.hpp"
#include "num/number_print.hpp"
#include "pack/kind_unit.hpp"
#include "relation/answer_parts.hpp"
#include "relation/resolve_input_name.hpp"
#include "text/join_texts.hpp"
#include "text/unicode.hpp"
#include "units/unit_text.hpp"

namespace qv {

namespace {

// The pointer is into pack.kinds, or null when the kind is not there.
const QuantityKind* find_kind(const Pack& pack, const std::string& name) {
  const auto it = pack.kinds.find(name);
  return it == pack.kinds.end() ? nullptr : &it->second;
}

// When `kind` is null the offset is always added. Only a known difference kind skips it. With
// factor 2 and offset 5, the number 3 gives 11, or 6 for a difference kind.
double to_base(double number, const Unit& unit, const QuantityKind* kind) {
  const double scaled = number * unit.factor;
  return kind && kind->difference ? scaled : scaled + unit.offset;
}

// A later value for the same symbol replaces the earlier one but keeps its
// place.
void set_value(RelationWork& work, const std::string& symbol, double value, std::string shown) {
  // The name is appended only the first time, so a symbol given twice appears once in given_names
  // but shows its last value and text.
  if (!work.values.contains(symbol)) work.given_names.push_back(symbol);
  work.values.insert_or_assign(symbol, value);
  work.display_texts.insert_or_assign(symbol, std::move(shown));
}

// Six significant digits, then the unit. The trim drops the trailing blank when the unit is empty,
// so 2.5 with no unit shows "2.5".
std::string shown_quantity(double number, std::string_view unit) {
  return std::string(trim_white_space(format_significant(number, 6) + " " + std::string(unit)));
}

// The model data should not name a kind it lacks; a symbol of such a kind (or
// of the plain "number") takes a plain number, with nothing to convert.
std::optional<Answer> read_plain_quantity(const NamedInput& input, const std::string& symbol, RelationWork& work) {
  const std::optional<double> number = read_plain_number(input.value);
  if (!number)
    return make_error_answer(Outcome::InvalidInput,
                             input.name + "=" + input_value_display(input.value) + " is not a number.");
  set_value(work, symbol, *number, format_significant(*number, 6));
  return std::nullopt;
}

std::optional<Answer> read_kind_quantity(const NamedInput& input, const QuantityKind& kind, const std::string& symbol,
                                         RelationWork& work) {
  const std::optional<NumberWithUnit> split = split_number_unit(input.value, kind.unit);
  if (!split) return unreadable_quantity_answer(input.value, kind, input.name);
  const Result<Unit> unit = read_unit_quantity(split->unit);
  if (!unit) return unreadable_quantity_answer(input.value, kind, input.name);
  if (unit.value().dim != kind.dim)
    return make_error_answer(Outcome::InvalidInput, input.name + " is a " + display_name(kind.name) +
                                                        ": its unit must be like " + kind.unit + ", not '" +
                                                        split->unit + "'.");
  // The stored value is in base units, but the shown text keeps the number and the unit as they
  // were written.
  set_value(work, symbol, to_base(split->number, unit.value(), &kind), shown_quantity(split->number, split->unit));
  return std::nullopt;
}

// Uses the default's own assumption text when it has one, else "default " followed by the symbol's
// name.
std::string default_assumption(const RelationSymbol& symbol) {
  const SymbolDefault& d = *symbol.default_;
  return d.assumption ? *d.assumption : "default " + symbol.name;
}

}  // namespace

// A role is added after a slash only for symbols whose role is not Plain, so a plain symbol shows
// just its kind and unit.
std::string relation_quantity_list(const Pack& pack, const Relation& relation) {
  std::vector<std::string> items;
  items.reserve(relation.symbols.size());
  for (const RelationSymbol& s : relation.symbols) {
    const std::string role = s.role_kind == SymbolRole::Plain ? std::string() : "/" + s.role;
    items.push_back(s.name + " (" + display_name(s.kind) + role + ", " + std::string(kind_unit(pack.kinds, s.kind)) + ")");
  }
  return join_texts(items, ", ");
}

std::optional<Answer> read_relation_input(const Pack& pack, const Relation& relation, const NamedInput& input,
                                          const std::string& quantity_list, RelationWork& work) {
  // A name that resolve_input_name cannot map to a symbol is refused with the precomputed list of
  // quantities.
  const std::optional<std::string> symbol = resolve_input_name(relation.symbols, pack, input.name);
  if (!symbol) {
    std::string message = "'";
    message.append(shorten_echo(input.name)).append("' is not an input of ").append(relation.key);
    message.append(". It takes: ").append(quantity_list).append(".");
    return make_error_answer(Outcome::InvalidInput, message);
  }
  const QuantityKind* kind = find_kind(pack, find_relation_symbol(relation.symbols, *symbol)->kind);
  // When the symbol's kind is not in the pack, a plain number is expected and nothing is
  // converted.
  if (!kind) return read_plain_quantity(input, *symbol, work);
  return read_kind_quantity(input, *kind, *symbol, work);
}

void apply_relation_defaults(const Pack& pack, const Relation& relation, const std::optional<std::string>& target,
                             RelationWork& work) {
  for (const RelationSymbol& s : relation.symbols) {
    // Skipped: a symbol without a default, one already given, and the target, so a default never
    // replaces a given value or fills in the unknown.
    if (!s.default_ || work.values.contains(s.name) || (target && *target == s.name)) continue;
    const Result<Unit> unit = read_unit_quantity(s.default_->unit);
    if (!unit) continue;  // an unreadable default unit leaves the symbol to the request
    // The shown text is "default: " followed by the assumption text, or by nothing when the
    // default has none.
    set_value(work, s.name, to_base(s.default_->value, unit.value(), find_kind(pack, s.kind)),
              "default: " + s.default_->assumption.value_or(""));
    // Assumptions are appended in the relation's symbol order, after any already in work.
    work.assumptions.push_back(default_assumption(s));
  }
}

}  // namespace qv
