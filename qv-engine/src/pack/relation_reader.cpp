/*
 * Reads one relation record from a JSON node into a Relation. read_relation reads the symbols
 * first (read_symbols, then read_symbol, read_symbol_default and read_default_value), then the
 * forms (read_forms, then read_form), and then the plain text, list, flag and expression fields.
 * Each step returns its error through QV_TRY, so the first failure ends the read and no partly
 * filled Relation comes back. A record whose "symbols" or "forms" is not an object is refused
 * outright.
 */
#include "pack/record_readers.hpp"

#include <cmath>

#include "num/float_text.hpp"
#include "expr/expr_json.hpp"
#include "pack/expr_fields.hpp"
#include "pack/json_fields.hpp"
#include "text/unicode.hpp"

namespace qv {

namespace {

// A default written as text: the plain decimal syntax or inf, infinity, nan
// in any case, with surrounding white space allowed.
Result<double> read_float_literal(std::string_view text) {
  const std::string_view t = trim_white_space(text);
  // Empty text after trimming gets its own message, apart from the invalid-literal one.
  if (t.empty()) return PyError::value("cannot parse float from empty string");
  // parse_float_text also takes digit-group underscores; a literal here does
  // not.
  if (t.find('_') != std::string_view::npos) return PyError::value("invalid float literal");
  const std::optional<double> d = parse_float_text(t);
  if (!d) return PyError::value("invalid float literal");
  return *d;
}

// A JSON number becomes 0.0 instead of an error when it is not finite or has no double value. A
// string goes through read_float_literal, so " NaN " or "inf" give non-finite defaults. Any other
// kind, absent included, is refused with the relation key in the message.
Result<double> read_default_value(JsonNode record, const std::string& relation_key) {
  const JsonNode v = field_or_null(record, "value");
  if (v.is_number()) {
    const std::optional<double> d = v.as_double();
    return d && std::isfinite(*d) ? *d : 0.0;
  }
  if (v.is_string()) return read_float_literal(v.as_string());
  return PyError::value(relation_key + ": bad default");
}

Result<SymbolDefault> read_symbol_default(JsonNode record, const std::string& relation_key) {
  SymbolDefault d;
  // The value is read first, so a bad default fails before unit, assumption or unless are looked
  // at.
  QV_TRY(d.value, read_default_value(record, relation_key));
  d.unit = text_field(record, "unit");
  // Only a string sets the assumption; any other kind leaves the field as constructed.
  if (const JsonNode a = field_or_null(record, "assumption"); a.is_string()) d.assumption = a.as_string();
  d.unless = text_list(record, "unless");
  return d;
}

Result<RelationSymbol> read_symbol(std::string name, JsonNode record, const std::string& relation_key) {
  RelationSymbol s;
  s.name = std::move(name);
  // A "default" that is absent or not an object leaves default_ unset rather than failing.
  if (const JsonNode d = field_or_null(record, "default"); d.is_object()) {
    QV_TRY(SymbolDefault def, read_symbol_default(d, relation_key));
    s.default_ = std::move(def);
  }
  // An empty role keeps the field's initial value, and role_kind is derived afterwards, so it
  // matches whichever role stays.
  if (std::string role = text_field(record, "role"); !role.empty()) s.role = std::move(role);
  s.role_kind = symbol_role_named(s.role);
  if (std::string sign = text_field(record, "sign"); !sign.empty()) s.sign = std::move(sign);
  s.kind = text_field(record, "kind");
  s.desc = text_field(record, "desc");
  return s;
}

Result<std::vector<RelationSymbol>> read_symbols(JsonNode relation, const std::string& key) {
  const JsonNode symbols = field_or_null(relation, "symbols");
  if (!symbols.is_object()) return PyError::value("no symbols");
  // Only the symbols that "order" names are kept, in its order.
  std::vector<RelationSymbol> out;
  // Names in "symbols" that "order" omits are dropped, and duplicates are not removed: an order of
  // ["v", "t", "v"] yields three symbols.
  for (std::string& name : text_list(relation, "order")) {
    const JsonNode record = symbols.find(name);
    // A quantity the relation cannot describe would leave its solver without
    // a kind or role for it.
    if (record.missing()) return PyError::value(key + ": no symbol " + name);
    QV_TRY(RelationSymbol s, read_symbol(std::move(name), record, key));
    out.push_back(std::move(s));
  }
  return out;
}

Result<RelationForm> read_form(JsonNode record) {
  std::optional<Expr> alt;
  // A non-object "alt" and a non-array "variants" are ignored, not refused.
  if (const JsonNode a = field_or_null(record, "alt"); a.is_object()) {
    QV_TRY(Expr e, expr_from_json(a.value()));
    alt = std::move(e);
  }
  std::vector<Expr> variants;
  if (const JsonNode v = field_or_null(record, "variants"); v.is_array()) {
    QV_TRY(std::vector<Expr> list, read_expr_list(v.value()));
    variants = std::move(list);
  }
  // form, terms and bounded_terms are read in this order, and the first error is the result.
  QV_TRY(Expr form, expr_field(record, "form"));
  QV_TRY(std::vector<Expr> terms, expr_list_field(record, "terms"));
  QV_TRY(std::vector<Expr> bounded, expr_list_field(record, "bounded_terms"));
  return RelationForm{std::move(alt), std::move(variants), std::move(form), std::move(terms), std::move(bounded)};
}

using FormMap = std::unordered_map<std::string, std::vector<RelationForm>>;

Result<FormMap> read_forms(JsonNode relation) {
  const JsonNode forms = field_or_null(relation, "forms");
  if (!forms.is_object()) return PyError::value("no forms");
  FormMap out;
  for (const JsonNode::Member m : forms.members()) {
    // One member that is not an array fails the whole map, even if the other members are well
    // formed.
    if (!m.value.is_array()) return PyError::value("bad forms");
    std::vector<RelationForm> read;
    for (const JsonNode record : m.value.elements()) {
      QV_TRY(RelationForm f, read_form(record));
      read.push_back(std::move(f));
    }
    // insert_or_assign keeps the last list read when the same key occurs twice.
    out.insert_or_assign(m.key.as_string(), std::move(read));
  }
  return out;
}

}  // namespace

Result<Relation> read_relation(JsonNode record) {
  Relation r;
  // The key names the relation in its default's refusal, before the key
  // field itself is read.
  const std::string key = text_field(record, "key");
  // Symbols come before forms, so a missing symbol is reported ahead of a bad "forms". The key is
  // stored only after both succeed.
  QV_TRY(r.symbols, read_symbols(record, key));
  QV_TRY(r.forms, read_forms(record));
  r.key = key;
  r.name = text_field(record, "name");
  r.equation = text_field(record, "equation");
  r.lhs = text_field(record, "lhs");
  r.assumptions = text_list(record, "assumptions");
  r.requires_ = text_list(record, "requires");
  r.excludes = text_list(record, "excludes");
  r.dimensions_consistent = flag_field(record, "dimensions_consistent");
  QV_TRY(r.residual_terms, expr_list_field(record, "residual_terms"));
  QV_TRY(r.residual_bounded, expr_list_field(record, "residual_bounded"));
  r.family = text_field(record, "family");
  r.examples = text_list(record, "examples");
  return r;
}

}  // namespace qv
