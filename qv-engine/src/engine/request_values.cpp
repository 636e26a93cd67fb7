#include "engine/request_values.hpp"

#include <charconv>
#include <cmath>
#include <limits>
#include <new>
#include <utility>

#include "engine/quick_number.hpp"
#include "num/powers_of_ten.hpp"
#include "text/unicode.hpp"

namespace qv {
namespace {

// An optional sign and decimal digits only, without overflow.
std::optional<std::int64_t> integer_literal(std::string_view t) {
  const bool plus = t.starts_with('+');
  if (plus) t.remove_prefix(1);
  const bool minus = !plus && t.starts_with('-');
  if (t.size() <= std::size_t(minus) || t[minus] < '0' || t[minus] > '9') return std::nullopt;
  std::int64_t i = 0;
  const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), i);
  if (ec != std::errc() || end != t.data() + t.size()) return std::nullopt;
  return i;
}

// A decimal of at most 15 significant digits reads as the one double whose
// shortest digits they are.
constexpr std::size_t kReadBackDigits = 15;

// The usual number read at once (engine/quick_number.hpp); nothing for any
// other text.
std::optional<InputValue> quick_input_value(std::string_view text) {
  const QuickNumber quick = read_quick_number(text);
  if (quick.form == QuickNumber::Form::Integer) return InputValue::integer(quick.integer);
  if (quick.form != QuickNumber::Form::Decimal) return std::nullopt;
  return InputValue::flt(quick.value);
}

NamedInput pair_element(const JsonValue& element) {
  NamedInput input{"", json_to_input_value(JsonValue::null())};
  if (!element.is_array()) return input;
  const JsonArray& items = element.as_array();
  if (!items.empty() && items[0].is_string()) input.name = items[0].as_string();
  if (items.size() >= 2) input.value = json_to_input_value(items[1]);
  return input;
}

std::vector<NamedInput> request_inputs(const JsonValue* inputs) {
  std::vector<NamedInput> out;
  if (inputs == nullptr) return out;
  if (inputs->is_object()) {
    out.reserve(inputs->as_object().size());
    for (const JsonMember& m : inputs->as_object()) out.push_back({m.first, json_to_input_value(m.second)});
  } else if (inputs->is_array()) {
    out.reserve(inputs->as_array().size());
    for (const JsonValue& element : inputs->as_array()) out.push_back(pair_element(element));
  }
  return out;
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
      if (const std::optional<InputValue> quick = quick_input_value(v.number_text())) return *quick;
      if (const auto i = integer_literal(v.number_text())) return InputValue::integer(*i);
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

namespace {

// A JSON number with a fraction or an exponent, of at most kReadBackDigits
// significant digits and a power of ten a double holds exactly: its digits
// as an integer (exact below 2^53) times or over that power, one rounding as
// a correctly rounding reader makes. Nothing for any other text.
std::optional<double> exact_decimal(std::string_view t) {
  const bool negative = t.starts_with('-');
  std::size_t k = negative ? 1 : 0;
  std::uint64_t digits = 0;
  int count = 0, scale = 0;  // significant digits, and places after the point
  auto take = [&](char c, bool fraction) {
    if (count == 0 && c == '0') {
      scale += fraction;
      return true;
    }
    if (count == int(kReadBackDigits)) return false;
    ++count;
    digits = digits * 10 + std::uint64_t(c - '0');
    scale += fraction;
    return true;
  };
  for (; k < t.size() && t[k] >= '0' && t[k] <= '9'; ++k)
    if (!take(t[k], false)) return std::nullopt;
  if (k < t.size() && t[k] == '.')
    for (++k; k < t.size() && t[k] >= '0' && t[k] <= '9'; ++k)
      if (!take(t[k], true)) return std::nullopt;
  int exp10 = 0;
  if (k < t.size() && (t[k] == 'e' || t[k] == 'E')) {
    ++k;
    if (k < t.size() && t[k] == '+') ++k;
    if (t.size() - k > 4) return std::nullopt;
    const auto [end, ec] = std::from_chars(t.data() + k, t.data() + t.size(), exp10);
    if (ec != std::errc() || end != t.data() + t.size()) return std::nullopt;
    k = t.size();
  }
  if (k != t.size()) return std::nullopt;
  if (count == 0) return negative ? -0.0 : 0.0;
  const int power = exp10 - scale;  // the value is digits x 10^power
  if (power < -kMostExactPowerOfTen || power > kMostExactPowerOfTen) return std::nullopt;
  const double magnitude =
      power >= 0 ? double(digits) * kExactPowersOfTen[power] : double(digits) / kExactPowersOfTen[-power];
  return negative ? -magnitude : magnitude;
}

// Any number text: the integer literal, the exact decimal, then the full
// reader.
std::optional<InputValue> general_number_input_value(std::string_view text) {
  // Only digits after the sign can make an integer literal.
  bool whole = true;
  for (const char c : text) whole = whole && c != '.' && c != 'e' && c != 'E';
  if (whole)
    if (const auto i = integer_literal(text)) return InputValue::integer(*i);
  if (const std::optional<double> d = exact_decimal(text)) return InputValue::flt(*d);
  double d = 0.0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), d);
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(d)) return std::nullopt;
  return InputValue::flt(d);
}

}  // namespace

std::optional<InputValue> number_input_value(std::string_view text) {
  if (std::optional<InputValue> quick = quick_input_value(text)) return quick;
  return general_number_input_value(text);
}

SolveArguments request_to_arguments(const JsonValue& request) {
  SolveArguments args;
  const JsonValue* key = request.find("key");
  if (key && key->is_string()) args.key = key->as_string();
  args.inputs = request_inputs(request.find("inputs"));
  const JsonValue* target = request.find("target");
  if (target && target->is_string()) args.target = target->as_string();
  return args;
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
    for (JsonValue& element : inputs->as_array()) {
      NamedInput input{"", json_to_input_value(JsonValue::null())};
      if (element.is_array() && !element.as_array().empty() && element.as_array()[0].is_string())
        input.name = element.as_array()[0].as_string();
      if (JsonValue* value = pair_value(element)) input.value = take_input_value(*value);
      args.inputs.push_back(std::move(input));
    }
  }
  return args;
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
