/*
 * Each reader looks the key up once and keeps the value only when its JSON type matches, else
 * returns an empty or given default.
 */
#include "pack/json_fields.hpp"

namespace qv {

JsonNode::Elements array_field(JsonNode record, std::string_view key) { return record.find(key).elements(); }

std::string text_field(JsonNode record, std::string_view key) {
  const JsonNode v = record.find(key);
  return v.is_string() ? v.as_string() : std::string();
}

std::vector<std::string> text_list(JsonNode record, std::string_view key) {
  std::vector<std::string> out;
  const JsonNode v = record.find(key);
  if (!v.is_array()) return out;
  // Reserves for the whole array; skipped non-string elements leave the list shorter.
  out.reserve(v.size());
  for (const JsonNode item : v.elements())
    if (item.is_string()) out.push_back(item.as_string());
  return out;
}

bool flag_field(JsonNode record, std::string_view key, bool fallback) {
  const JsonNode v = record.find(key);
  // Only a JSON boolean counts, so 0, 1 or "true" give the fallback.
  return v.is_bool() ? v.as_bool() : fallback;
}

}  // namespace qv
