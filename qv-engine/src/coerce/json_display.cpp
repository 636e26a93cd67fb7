#include "coerce/json_display.hpp"

#include <cmath>
#include <cstdint>
#include <limits>

#include "num/number_print.hpp"
#include "py/repr.hpp"

namespace qv {
namespace {

// Values built in code may nest deeper than any parsed text; beyond this
// depth the rest is shown as "..." instead of recursing further.
constexpr int kMaxDisplayDepth = 256;

std::string number_text(const JsonValue& v) {
  if (const std::optional<std::int64_t> i = v.as_i64()) return std::to_string(*i);
  const std::optional<double> d = v.as_double();
  // A number beyond the doubles (1e400) is shown as written: "inf" or "nan"
  // would tell the user something they did not type.
  if (!d || !std::isfinite(*d)) return v.number_text();
  return float_repr(*d);
}

void write(std::string& out, const JsonValue& v, int depth);

void write_array(std::string& out, const JsonArray& items, int depth) {
  out += '[';
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i) out += ", ";
    write(out, items[i], depth + 1);
  }
  out += ']';
}

void write_object(std::string& out, const JsonObject& members, int depth) {
  out += '{';
  for (std::size_t i = 0; i < members.size(); ++i) {
    if (i) out += ", ";
    out += py_repr_str(members[i].first);
    out += ": ";
    write(out, members[i].second, depth + 1);
  }
  out += '}';
}

void write(std::string& out, const JsonValue& v, int depth) {
  if (depth >= kMaxDisplayDepth) {
    out += "...";
    return;
  }
  switch (v.type()) {
    case JsonType::Null: out += "None"; return;
    case JsonType::Bool: out += v.as_bool() ? "True" : "False"; return;
    case JsonType::Number: out += number_text(v); return;
    case JsonType::String: out += py_repr_str(v.as_string()); return;
    case JsonType::Array: write_array(out, v.as_array(), depth); return;
    case JsonType::Object: write_object(out, v.as_object(), depth); return;
  }
}

}  // namespace

std::string json_display_text(const JsonValue& v) {
  std::string out;
  write(out, v, 0);
  return out;
}

}  // namespace qv
