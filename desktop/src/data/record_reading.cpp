/*
 * Gives the JSON record readers their shared fault wording and finds repeated keys, which the
 * parsed tree no longer shows. RepeatScanner walks the raw text once and tracks a path of keys and
 * array positions that matches the paths the record readers build. It records the first repeated
 * key of each object under that object's path.
 */
#include "data/record_reading.hpp"

#include <unordered_set>

namespace qv::desk {

std::string unexpected_text(const JsonValue& v) {
  switch (v.type()) {
    case JsonType::Null: return "null";
    case JsonType::Bool: return v.as_bool() ? "boolean `true`" : "boolean `false`";
    case JsonType::Number:
      // Whether as_i64 has a value decides if the number is described as an integer or as floating
      // point.
      return (v.as_i64() ? "integer `" : "floating point `") + v.number_text() + "`";
    // json_write gives the string in quoted JSON form.
    case JsonType::String: return "string " + json_write(v);
    case JsonType::Array: return "sequence";
    case JsonType::Object: return "map";
  }
  return "value";
}

std::string invalid_type(const JsonValue& v, std::string_view expected) {
  return "invalid type: " + unexpected_text(v) + ", expected " + std::string(expected);
}

ReadFault read_text(const JsonValue& v, std::string& out) {
  if (!v.is_string()) return invalid_type(v, "a string");
  out = v.as_string();
  return std::nullopt;
}

ReadFault read_u8(const JsonValue& v, std::uint8_t& out) {
  if (!v.is_number()) return invalid_type(v, "u8");
  auto i = v.as_i64();
  // A number with no integer value, such as 2.5, is a wrong type; an integer outside 0 to 255 is a
  // wrong value.
  if (!i) return invalid_type(v, "u8");
  if (*i < 0 || *i > 255) return "invalid value: integer `" + v.number_text() + "`, expected u8";
  out = static_cast<std::uint8_t>(*i);
  return std::nullopt;
}

std::string syntax_fault(const JsonParseError& e) {
  if (e.line == 0) return e.message;
  return e.message + " at line " + std::to_string(e.line) + " column " + std::to_string(e.column);
}

namespace {

// A scanner over text json_parse has accepted: only strings and the
// structure matter, scalars are skipped.
class RepeatScanner {
 public:
  explicit RepeatScanner(std::string_view t) : t_(t) {}

  void value(JsonPath& path, RepeatedKeys& out) {
    skip_blanks();
    if (i_ >= t_.size()) return;
    if (t_[i_] == '{') {
      object(path, out);
    } else if (t_[i_] == '[') {
      array(path, out);
    } else if (t_[i_] == '"') {
      string();
    } else {
      while (i_ < t_.size() && t_[i_] != ',' && t_[i_] != '}' && t_[i_] != ']') ++i_;
    }
  }

 private:
  void object(JsonPath& path, RepeatedKeys& out) {
    ++i_;
    std::unordered_set<std::string> keys;
    for (;;) {
      skip_blanks();
      if (i_ >= t_.size() || t_[i_] == '}') break;
      if (t_[i_] == ',') { ++i_; continue; }
      std::string key = string();
      // emplace leaves an existing entry in place, so only the first repeat found in an object is
      // kept, and a third copy of a key adds nothing.
      if (!keys.insert(key).second) out.emplace(path, key);
      skip_blanks();
      if (i_ < t_.size() && t_[i_] == ':') ++i_;
      path.push_back(std::move(key));
      value(path, out);
      path.pop_back();
    }
    // Steps over the closing brace.
    ++i_;
  }

  void array(JsonPath& path, RepeatedKeys& out) {
    ++i_;
    std::size_t k = 0;
    for (;;) {
      skip_blanks();
      if (i_ >= t_.size() || t_[i_] == ']') break;
      if (t_[i_] == ',') { ++i_; continue; }
      // Positions count elements from 0 in decimal, matching how the record readers name array
      // elements.
      path.push_back(std::to_string(k++));
      value(path, out);
      path.pop_back();
    }
    ++i_;
  }

  // The raw text between the quotes; escapes are kept as written, which is
  // enough to compare keys for repeats of the same spelling.
  std::string string() {
    std::size_t start = ++i_;
    while (i_ < t_.size() && t_[i_] != '"') i_ += t_[i_] == '\\' ? 2 : 1;
    std::string s(t_.substr(start, i_ - start));
    ++i_;
    return s;
  }

  void skip_blanks() {
    while (i_ < t_.size() && (t_[i_] == ' ' || t_[i_] == '\t' || t_[i_] == '\n' || t_[i_] == '\r')) ++i_;
  }

  std::string_view t_;
  std::size_t i_ = 0;
};

}  // namespace

RepeatedKeys objects_with_repeated_keys(std::string_view text) {
  RepeatedKeys out;
  JsonPath path;
  RepeatScanner(text).value(path, out);
  return out;
}

}  // namespace qv::desk
