/*
 * Builds, copies, compares and tears down JsonValue trees, whose variant holds a bool, number
 * text, string, array or object. Numbers keep their text and are parsed only when as_double or
 * as_i64 asks. The copy constructor, destructor and operator== walk nested containers with a heap
 * stack instead of recursion, so deep nesting does not grow the call stack. Objects are vectors of
 * key-value pairs searched in order, so member order matters to lookup and equality.
 */
#include <charconv>
#include <cmath>

#include "json/json.hpp"
#include "num/decimal_double.hpp"

namespace qv {

JsonValue JsonValue::boolean(bool b) {
  JsonValue v;
  v.data_ = b;
  return v;
}

JsonValue JsonValue::number_text(std::string text) {
  JsonValue v;
  v.data_.emplace<2>(std::move(text));
  return v;
}

JsonValue JsonValue::number_text(const char* text, std::size_t length) {
  JsonValue v;
  v.data_.emplace<2>(text, length);
  return v;
}

JsonValue JsonValue::number(double d) {
  // NaN and infinities have no JSON text, so they become null.
  if (!std::isfinite(d)) return null();
  return number_text(json_number_text(d));
}

// std::to_string writes plain decimal digits, such as "-7", which is valid JSON number text.
JsonValue JsonValue::integer(std::int64_t i) { return number_text(std::to_string(i)); }

JsonValue JsonValue::string(std::string s) {
  JsonValue v;
  v.data_ = std::move(s);
  return v;
}

JsonValue JsonValue::array(JsonArray items) {
  JsonValue v;
  v.data_ = std::move(items);
  return v;
}

JsonValue JsonValue::object(JsonObject members) {
  JsonValue v;
  v.data_ = std::move(members);
  return v;
}

namespace {

// An empty array or object copies and tears down in one level like a scalar, so only non-empty
// ones count as nested.
bool is_nonempty_container(const JsonValue& v) {
  return (v.is_array() && !v.as_array().empty()) || (v.is_object() && !v.as_object().empty());
}

// Copies the node itself; array elements and object values are left null for
// the caller to fill.
JsonValue shallow_copy(const JsonValue& src) {
  switch (src.type()) {
    // The array is sized once, with null elements, so the copy walk's pointers into it stay valid.
    case JsonType::Array: return JsonValue::array(JsonArray(src.as_array().size()));
    case JsonType::Object: {
      JsonObject members;
      members.reserve(src.as_object().size());
      for (const JsonMember& m : src.as_object()) members.emplace_back(m.first, JsonValue());
      return JsonValue::object(std::move(members));
    }
    case JsonType::Null: return JsonValue();
    case JsonType::Bool: return JsonValue::boolean(src.as_bool());
    case JsonType::Number: return JsonValue::number_text(src.number_text());
    case JsonType::String: return JsonValue::string(src.as_string());
  }
  return JsonValue();
}

}  // namespace

JsonValue::JsonValue(const JsonValue& other) {
  // A scalar, or a container of scalars, copies one level deep: no walk.
  if (!other.has_nested_container()) {
    data_ = other.data_;
    return;
  }
  // Each pair is a destination and its source. A destination container is fully sized by
  // shallow_copy before its children's addresses are pushed, and filling a child never resizes its
  // parent. For example, [[1],[2]] first becomes [null,null], then each child becomes [null] and
  // its 1 is copied.
  std::vector<std::pair<JsonValue*, const JsonValue*>> todo{{this, &other}};
  while (!todo.empty()) {
    auto [dst, src] = todo.back();
    todo.pop_back();
    dst->data_ = std::move(shallow_copy(*src).data_);
    // The destination's children are in place now and never move again.
    if (src->is_array()) {
      for (std::size_t i = 0; i < src->as_array().size(); ++i)
        todo.emplace_back(&dst->as_array()[i], &src->as_array()[i]);
    } else if (src->is_object()) {
      for (std::size_t i = 0; i < src->as_object().size(); ++i)
        todo.emplace_back(&dst->as_object()[i].second, &src->as_object()[i].second);
    }
  }
}

JsonValue& JsonValue::operator=(const JsonValue& other) {
  if (this != &other) {
    // The copy is made before *this changes, so a throwing copy leaves *this as it was.
    JsonValue copy(other);
    *this = std::move(copy);
  }
  return *this;
}

bool JsonValue::has_nested_container() const {
  if (is_array()) {
    for (const JsonValue& v : as_array())
      if (is_nonempty_container(v)) return true;
  } else if (is_object()) {
    for (const JsonMember& m : as_object())
      if (is_nonempty_container(m.second)) return true;
  }
  return false;
}

void JsonValue::move_nested_children(std::vector<JsonValue>& out) {
  if (is_array()) {
    for (JsonValue& v : as_array())
      if (is_nonempty_container(v)) out.push_back(std::move(v));
  } else if (is_object()) {
    for (JsonMember& m : as_object())
      if (is_nonempty_container(m.second)) out.push_back(std::move(m.second));
  }
}

// Nested containers are moved onto a heap stack and torn down one level at a
// time; a moved-from container is empty, so no destructor below recurses.
JsonValue::~JsonValue() {
  // Past this line the value is an array or object with a non-empty container child, which the
  // object branch below relies on.
  if (!has_nested_container()) return;
  // Two levels, such as a request's object of inputs, are torn down by the
  // members' own destructors, which end at the level below: no stack needed.
  bool deeper = false;
  if (is_array()) {
    for (const JsonValue& v : as_array()) deeper = deeper || v.has_nested_container();
  } else {
    for (const JsonMember& m : as_object()) deeper = deeper || m.second.has_nested_container();
  }
  if (!deeper) return;
  std::vector<JsonValue> pending;
  move_nested_children(pending);
  while (!pending.empty()) {
    // The popped value hands its non-empty container children to `pending` before it is destroyed
    // at the end of the iteration, so its own destructor finds only empty children.
    JsonValue v = std::move(pending.back());
    pending.pop_back();
    v.move_nested_children(pending);
  }
}

// A JSON number's text is decimal without a "+", so the decimal reader reads it.
std::optional<double> json_number_double(std::string_view t) {
  // JSON forbids a leading plus, so "+1" gives nullopt.
  if (t.starts_with('+')) return std::nullopt;
  return read_decimal_double(t);
}

std::optional<std::int64_t> json_number_i64(std::string_view t) {
  std::int64_t i = 0;
  auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), i);
  // The whole text must be an in-range integer: "42" gives 42, while "1.0", "1e3" and anything
  // past int64 give nullopt.
  if (ec != std::errc() || end != t.data() + t.size()) return std::nullopt;
  return i;
}

std::optional<double> JsonValue::as_double() const {
  if (!is_number()) return std::nullopt;
  return json_number_double(number_text());
}

std::optional<std::int64_t> JsonValue::as_i64() const {
  if (!is_number()) return std::nullopt;
  return json_number_i64(number_text());
}

const JsonValue* JsonValue::find(std::string_view key) const {
  if (!is_object()) return nullptr;
  for (const JsonMember& m : as_object())
    if (m.first == key) return &m.second;
  return nullptr;
}

void JsonValue::set(std::string key, JsonValue value) {
  // A non-object is left unchanged. An existing key's value is replaced in place; a new key is
  // appended after the others.
  if (!is_object()) return;
  for (JsonMember& m : as_object())
    if (m.first == key) {
      m.second = std::move(value);
      return;
    }
  as_object().emplace_back(std::move(key), std::move(value));
}

bool operator==(const JsonValue& a, const JsonValue& b) {
  std::vector<std::pair<const JsonValue*, const JsonValue*>> todo{{&a, &b}};
  while (!todo.empty()) {
    auto [x, y] = todo.back();
    todo.pop_back();
    // Numbers compare by text, so 1 and 1.0 differ. Objects compare member by member in order, so
    // the same members in another order differ.
    if (x->type() != y->type()) return false;
    switch (x->type()) {
      case JsonType::Null: break;
      case JsonType::Bool: if (x->as_bool() != y->as_bool()) return false; break;
      case JsonType::Number: if (x->number_text() != y->number_text()) return false; break;
      case JsonType::String: if (x->as_string() != y->as_string()) return false; break;
      case JsonType::Array:
        if (x->as_array().size() != y->as_array().size()) return false;
        for (std::size_t i = 0; i < x->as_array().size(); ++i) todo.emplace_back(&x->as_array()[i], &y->as_array()[i]);
        break;
      case JsonType::Object:
        if (x->as_object().size() != y->as_object().size()) return false;
        for (std::size_t i = 0; i < x->as_object().size(); ++i) {
          if (x->as_object()[i].first != y->as_object()[i].first) return false;
          todo.emplace_back(&x->as_object()[i].second, &y->as_object()[i].second);
        }
        break;
    }
  }
  return true;
}

}  // namespace qv
