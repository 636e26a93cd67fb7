#include "pack/load_pack.hpp"

#include "pack/json_fields.hpp"
#include "pack/record_readers.hpp"

namespace qv {

namespace {

std::string parse_failure_text(const JsonParseError& e) {
  if (e.line == 0) return e.message;
  return e.message + " at line " + std::to_string(e.line) + " column " + std::to_string(e.column);
}

Result<std::unordered_map<std::string, QuantityKind>> read_kinds(const JsonValue& doc) {
  const JsonValue& kinds = field_or_null(doc, "kinds");
  if (!kinds.is_object()) return PyError::value("no kinds");
  std::unordered_map<std::string, QuantityKind> out;
  for (const auto& [name, record] : kinds.as_object()) {
    QV_TRY(QuantityKind k, read_kind(name, record));
    out.insert_or_assign(name, std::move(k));
  }
  return out;
}

Result<std::vector<Relation>> read_relations(const JsonValue& doc) {
  const JsonValue& relations = field_or_null(doc, "relations");
  if (!relations.is_array()) return PyError::value("no relations");
  std::vector<Relation> out;
  for (const JsonValue& record : relations.as_array()) {
    QV_TRY(Relation r, read_relation(record));
    out.push_back(std::move(r));
  }
  return out;
}

Result<std::vector<Procedure>> read_procedures(const JsonValue& doc) {
  std::vector<Procedure> out;
  for (const JsonValue& record : array_field(doc, "procedures")) {
    QV_TRY(Procedure p, read_procedure(record));
    out.push_back(std::move(p));
  }
  return out;
}

// Entries that are not a pair are left out; a non-text part reads as empty.
std::unordered_map<std::string, Label> read_labels(const JsonValue& doc) {
  std::unordered_map<std::string, Label> out;
  const JsonValue& labels = field_or_null(doc, "labels");
  if (!labels.is_object()) return out;
  const auto text = [](const JsonValue& v) { return v.is_string() ? v.as_string() : std::string(); };
  for (const auto& [phrase, pair] : labels.as_object()) {
    if (!pair.is_array() || pair.as_array().size() != 2) continue;
    out.insert_or_assign(phrase, Label{text(pair.as_array()[0]), text(pair.as_array()[1])});
  }
  return out;
}

Result<Pack> read_pack(const JsonValue& doc) {
  Pack pack;
  QV_TRY(pack.kinds, read_kinds(doc));
  QV_TRY(pack.relations, read_relations(doc));
  QV_TRY(pack.procedures, read_procedures(doc));
  pack.labels = read_labels(doc);
  pack.model = text_field(doc, "model");
  pack.distribution = text_field(doc, "distribution");
  pack.version = text_field(doc, "version");
  pack.terms = field_or_null(doc, "terms");
  pack.forms = array_field(doc, "forms");
  return pack;
}

}  // namespace

PackLoad load_pack(std::string_view document) {
  std::variant<JsonValue, JsonParseError> parsed = json_parse(document);
  if (const auto* e = std::get_if<JsonParseError>(&parsed)) return parse_failure_text(*e);
  Result<Pack> pack = read_pack(std::get<JsonValue>(parsed));
  if (!pack.ok()) return std::move(pack).error().text;
  return std::move(pack).value();
}

}  // namespace qv
