#include "pack/load_pack.hpp"

#include "json/json_index.hpp"
#include "pack/json_fields.hpp"
#include "pack/record_readers.hpp"

namespace qv {

namespace {

std::string parse_failure_text(const JsonParseError& e) {
  if (e.line == 0) return e.message;
  return e.message + " at line " + std::to_string(e.line) + " column " + std::to_string(e.column);
}

Result<std::unordered_map<std::string, QuantityKind>> read_kinds(JsonNode doc) {
  const JsonNode kinds = field_or_null(doc, "kinds");
  if (!kinds.is_object()) return PyError::value("no kinds");
  std::unordered_map<std::string, QuantityKind> out;
  out.reserve(kinds.size());
  for (const JsonNode::Member m : kinds.members()) {
    std::string name = m.key.as_string();
    QV_TRY(QuantityKind k, read_kind(name, m.value));
    out.insert_or_assign(std::move(name), std::move(k));
  }
  return out;
}

Result<std::vector<Relation>> read_relations(JsonNode doc) {
  const JsonNode relations = field_or_null(doc, "relations");
  if (!relations.is_array()) return PyError::value("no relations");
  std::vector<Relation> out;
  for (const JsonNode record : relations.elements()) {
    QV_TRY(Relation r, read_relation(record));
    out.push_back(std::move(r));
  }
  return out;
}

Result<std::vector<Procedure>> read_procedures(JsonNode doc) {
  std::vector<Procedure> out;
  out.reserve(field_or_null(doc, "procedures").size());
  for (const JsonNode record : array_field(doc, "procedures")) {
    QV_TRY(Procedure p, read_procedure(record));
    out.push_back(std::move(p));
  }
  return out;
}

// Entries that are not a pair are left out; a non-text part reads as empty.
std::unordered_map<std::string, Label> read_labels(JsonNode doc) {
  std::unordered_map<std::string, Label> out;
  const JsonNode labels = field_or_null(doc, "labels");
  if (!labels.is_object()) return out;
  out.reserve(labels.size());
  const auto text = [](JsonNode v) { return v.is_string() ? v.as_string() : std::string(); };
  for (const JsonNode::Member m : labels.members()) {
    if (!m.value.is_array() || m.value.size() != 2) continue;
    auto pair = m.value.elements().begin();
    const JsonNode kind = *pair;
    const JsonNode role = *++pair;
    out.insert_or_assign(m.key.as_string(), Label{text(kind), text(role)});
  }
  return out;
}

// The documented questions and the reader's vocabulary are kept as stored:
// only they are built as JSON values.
std::vector<JsonValue> read_documented_questions(JsonNode doc) {
  std::vector<JsonValue> out;
  const JsonNode forms = field_or_null(doc, "forms");
  out.reserve(forms.size());
  for (const JsonNode form : forms.elements()) out.push_back(form.value());
  return out;
}

Result<Pack> read_pack(JsonNode doc) {
  Pack pack;
  QV_TRY(pack.kinds, read_kinds(doc));
  QV_TRY(pack.relations, read_relations(doc));
  QV_TRY(pack.procedures, read_procedures(doc));
  pack.labels = read_labels(doc);
  pack.model = text_field(doc, "model");
  pack.distribution = text_field(doc, "distribution");
  pack.version = text_field(doc, "version");
  pack.terms = field_or_null(doc, "terms").value();
  pack.forms = read_documented_questions(doc);
  return pack;
}

PackLoad read_indexed(const JsonIndex& index) {
  Result<Pack> pack = read_pack(index.root());
  if (!pack.ok()) return std::move(pack).error().text;
  return std::move(pack).value();
}

}  // namespace

// The document is walked through its index, and only the parts kept as JSON
// are built. A text that does not index is either no JSON, refused with the
// reader's message, or a document with a repeated key, which reads as its
// later value in the earlier place: that value, written out, indexes.
PackLoad load_pack(std::string_view document) {
  if (const std::optional<JsonIndex> index = JsonIndex::read(document)) return read_indexed(*index);
  std::variant<JsonValue, JsonParseError> parsed = json_parse(document);
  if (const auto* e = std::get_if<JsonParseError>(&parsed)) return parse_failure_text(*e);
  const std::string written = json_write(std::get<JsonValue>(parsed));
  const std::optional<JsonIndex> index = JsonIndex::read(written);
  // Only a text with a string of 4 GiB or more, which the reader cannot hold
  // whole, reads but does not index.
  if (!index) return std::string("the model data is too large");
  return read_indexed(*index);
}

}  // namespace qv
