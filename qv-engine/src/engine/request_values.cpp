#include "engine/request_values.hpp"

#include <cmath>
#include <cstdint>
#include <new>
#include <utility>

#include "text/unicode.hpp"

namespace qv {
namespace {

// An optional sign and decimal digits only, within 64 bits. A JSON reader
// writes no plus sign, but another producer of number texts may.
std::optional<std::int64_t> integer_literal(std::string_view text) {
  if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
  return json_number_i64(text);
}

// The writer repairs invalid UTF-8, which would give two different requests
// the same text; such a request gets no key instead.
bool scalar_is_utf8(const JsonValue& v) { return !v.is_string() || utf8_valid(v.as_string()); }

bool strings_are_utf8(const JsonValue& root) {
  // A scalar, or an object of scalars such as a request's inputs, is checked
  // without a walk.
  if (!root.is_array() && !root.is_object()) return scalar_is_utf8(root);
  if (root.is_object()) {
    bool flat = true;
    for (const JsonMember& m : root.as_object()) flat = flat && !m.second.is_array() && !m.second.is_object();
    if (flat) {
      for (const JsonMember& m : root.as_object())
        if (!utf8_valid(m.first) || !scalar_is_utf8(m.second)) return false;
      return true;
    }
  }
  std::vector<const JsonValue*> pending{&root};
  while (!pending.empty()) {
    const JsonValue* v = pending.back();
    pending.pop_back();
    if (v->is_string() && !utf8_valid(v->as_string())) return false;
    if (v->is_array())
      for (const JsonValue& item : v->as_array()) pending.push_back(&item);
    if (v->is_object())
      for (const JsonMember& m : v->as_object()) {
        if (!utf8_valid(m.first)) return false;
        pending.push_back(&m.second);
      }
  }
  return true;
}

// A list or object moves into its input value; any other value is read as
// json_to_input_value reads it.
InputValue take_input_value(JsonValue& v) {
  if (!v.is_array() && !v.is_object()) return json_to_input_value(v);
  JsonValue taken;  // a null left in the request's place
  std::swap(taken, v);
  return InputValue::json(std::move(taken));
}

// The second item of a [name, value] element, when it has one.
JsonValue* pair_value(JsonValue& element) {
  if (!element.is_array() || element.as_array().size() < 2) return nullptr;
  return &element.as_array()[1];
}

// A [name, value] element; one that is not a list, or has no second item,
// gives a null value.
NamedInput take_pair_element(JsonValue& element) {
  NamedInput input{"", json_to_input_value(JsonValue::null())};
  if (element.is_array() && !element.as_array().empty() && element.as_array()[0].is_string())
    input.name = element.as_array()[0].as_string();
  if (JsonValue* value = pair_value(element)) input.value = take_input_value(*value);
  return input;
}

void put_back(JsonValue* place, NamedInput& input) {
  if (place != nullptr && place->is_null() && input.value.is_json()) *place = std::move(std::get<3>(input.value.data));
}

// The key member written compactly, or null when absent; false when one of
// its texts is not valid UTF-8.
bool write_member(std::string& out, const JsonValue& request, std::string_view name) {
  const JsonValue* m = request.find(name);
  if (m == nullptr) {
    out += "null";
    return true;
  }
  if (!strings_are_utf8(*m)) return false;
  json_write_to(out, *m);
  return true;
}

}  // namespace

InputValue json_to_input_value(const JsonValue& v) {
  switch (v.type()) {
    case JsonType::Number: {
      if (const std::optional<std::int64_t> i = integer_literal(v.number_text())) return InputValue::integer(*i);
      const std::optional<double> d = v.as_double();
      // A number beyond the doubles (1e400) keeps its text, so that a
      // refusal echoes what was written rather than "nan".
      if (!d || !std::isfinite(*d)) return InputValue::json(v);
      return InputValue::flt(*d);
    }
    case JsonType::String:
      return InputValue::text(v.as_string());
    default:
      return InputValue::json(v);
  }
}

SolveArguments take_request_arguments(JsonValue& request) {
  SolveArguments args;
  const JsonValue* key = request.find("key");
  if (key && key->is_string()) args.key = key->as_string();
  const JsonValue* target = request.find("target");
  if (target && target->is_string()) args.target = target->as_string();
  JsonValue* inputs = const_cast<JsonValue*>(request.find("inputs"));
  if (inputs == nullptr) return args;
  if (inputs->is_object()) {
    args.inputs.reserve(inputs->as_object().size());
    for (JsonMember& m : inputs->as_object()) args.inputs.push_back({m.first, take_input_value(m.second)});
  } else if (inputs->is_array()) {
    args.inputs.reserve(inputs->as_array().size());
    for (JsonValue& element : inputs->as_array()) args.inputs.push_back(take_pair_element(element));
  }
  return args;
}

SolveArguments request_to_arguments(const JsonValue& request) {
  JsonValue copy = request;
  return take_request_arguments(copy);
}

void restore_request_inputs(JsonValue& request, SolveArguments& args) {
  JsonValue* inputs = const_cast<JsonValue*>(request.find("inputs"));
  if (inputs == nullptr) return;
  if (inputs->is_object()) {
    JsonObject& members = inputs->as_object();
    for (std::size_t k = 0; k < members.size() && k < args.inputs.size(); ++k)
      put_back(&members[k].second, args.inputs[k]);
  } else if (inputs->is_array()) {
    JsonArray& elements = inputs->as_array();
    for (std::size_t k = 0; k < elements.size() && k < args.inputs.size(); ++k)
      put_back(pair_value(elements[k]), args.inputs[k]);
  }
}

bool write_request_cache_key(std::string& out, const JsonValue& request) {
  const std::size_t start = out.size();
  try {
    out += '[';
    bool ok = write_member(out, request, "key");
    out += ',';
    ok = ok && write_member(out, request, "inputs");
    out += ',';
    ok = ok && write_member(out, request, "target");
    out += ']';
    if (ok) return true;
  } catch (const std::bad_alloc&) {
  }
  out.resize(start);
  return false;
}

std::optional<std::string> request_cache_key(const JsonValue& request) {
  std::string key;
  if (!write_request_cache_key(key, request)) return std::nullopt;
  return key;
}

}  // namespace qv
