#pragma once
// Strict reading of the desktop's JSON records: the catalogue index and the
// manifest describe their faults in the same words ("missing field `name`",
// "invalid type: integer `5`, expected a string", ...).
#include <cstdint>
#include <optional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "json/json.hpp"

namespace qv::desk {

// A fault of a document; empty while there is none.
using ReadFault = std::optional<std::string>;

// What a value is, as a fault names it: "string \"x\"", "integer `5`", "map"...
std::string unexpected_text(const JsonValue& v);
std::string invalid_type(const JsonValue& v, std::string_view expected);

ReadFault read_text(const JsonValue& v, std::string& out);
// A whole number from 0 to 255.
ReadFault read_u8(const JsonValue& v, std::uint8_t& out);

// The paths (keys, and array positions in decimal) of every object of the
// document that names one key twice. json_parse keeps only the later value,
// so a record's repeated field is found on the text itself.
// Each such object's first repeated key.
using JsonPath = std::vector<std::string>;
using RepeatedKeys = std::map<JsonPath, std::string>;
RepeatedKeys objects_with_repeated_keys(std::string_view text);

// The text of a syntax fault with its position.
std::string syntax_fault(const JsonParseError& e);

// Reads the record object `v` (a `what`) found at `path`: field(k, value) for
// each key that is names[k], in the document's order; then the record's
// repeated key, if any, and the first of the `required` fields it lacks
// (every field when `required` is null).
template <class FieldFn>
ReadFault read_object_record(const JsonValue& v, const std::vector<std::string_view>& names,
                             const std::vector<std::size_t>* required, const RepeatedKeys& repeated,
                             const JsonPath& path, std::string_view what, FieldFn& field) {
  if (!v.is_object()) return invalid_type(v, what);
  std::vector<bool> seen(names.size(), false);
  for (const auto& [key, value] : v.as_object()) {
    for (std::size_t k = 0; k < names.size(); ++k) {
      if (key != names[k]) continue;
      seen[k] = true;
      if (auto f = field(k, value)) return f;
    }
  }
  if (auto r = repeated.find(path); r != repeated.end()) return "duplicate field `" + r->second + "`";
  for (std::size_t k = 0; k < names.size(); ++k) {
    bool needed = required == nullptr;
    if (required) {
      for (auto r : *required) needed = needed || r == k;
    }
    if (needed && !seen[k]) return "missing field `" + std::string(names[k]) + "`";
  }
  return std::nullopt;
}

}  // namespace qv::desk
