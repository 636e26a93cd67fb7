#include "pack/json_fields.hpp"

namespace qv {

const JsonValue& field_or_null(const JsonValue& record, std::string_view key) {
  // Never destroyed, so a worker still reading at exit finds it whole.
  static const JsonValue* const null_value = new JsonValue();
  const JsonValue* v = record.find(key);
  return v ? *v : *null_value;
}

const JsonArray& array_field(const JsonValue& record, std::string_view key) {
  static const JsonArray* const none = new JsonArray();
  const JsonValue& v = field_or_null(record, key);
  return v.is_array() ? v.as_array() : *none;
}

std::string text_field(const JsonValue& record, std::string_view key) {
  const JsonValue& v = field_or_null(record, key);
  return v.is_string() ? v.as_string() : std::string();
}

std::vector<std::string> text_list(const JsonValue& record, std::string_view key) {
  std::vector<std::string> out;
  const JsonValue& v = field_or_null(record, key);
  if (!v.is_array()) return out;
  for (const JsonValue& item : v.as_array())
    if (item.is_string()) out.push_back(item.as_string());
  return out;
}

bool flag_field(const JsonValue& record, std::string_view key, bool fallback) {
  const JsonValue& v = field_or_null(record, key);
  return v.is_bool() ? v.as_bool() : fallback;
}

}  // namespace qv
