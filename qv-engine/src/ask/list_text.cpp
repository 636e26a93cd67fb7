/*
 * Reads list texts into JSON arrays of numbers. Round brackets are first turned into square ones,
 * then strict JSON is tried, and otherwise the loose reader walks the characters. Either result
 * must pass the count and depth rules. The comparisons that form matching applies to parsed lists
 * also live here.
 */
#include "ask/list_text.hpp"

#include <string>
#include <variant>

#include "ask/form_token_tests.hpp"
#include "num/float_text.hpp"
#include "text/ascii_digit.hpp"
#include "text/unicode.hpp"

namespace qv::ask {

namespace {

bool is_number_char(char32_t c) {
  return is_ascii_digit(c) || c == U'+' || c == U'-' || c == U'.' || c == U'e' || c == U'E';
}

void skip_white_space(std::u32string_view chars, std::size_t& pos) {
  while (pos < chars.size() && is_white_space(chars[pos])) ++pos;
}

std::optional<double> finite_number(const JsonValue& v) {
  if (!v.is_number()) return std::nullopt;
  const std::optional<double> d = v.as_double();
  if (!d || !std::isfinite(*d)) return std::nullopt;
  return d;
}

// Depth is counted down so that the walk stops at the fourth level.
bool follows_list_rules(const JsonValue& v, std::size_t levels_left) {
  // Called with kMaxListDepth, an outer list and two nested levels pass, while a fourth level
  // reaches zero and fails. An element that is neither a number nor an array fails here too.
  if (!v.is_array() || levels_left == 0 || v.as_array().size() > kMaxListElements) return false;
  for (const JsonValue& e : v.as_array()) {
    if (e.is_number()) continue;
    if (!follows_list_rules(e, levels_left - 1)) return false;
  }
  return true;
}

std::u32string to_chars(std::string_view text) {
  std::u32string out;
  std::size_t pos = 0;
  while (pos < text.size()) out += utf8_next(text, pos);
  return out;
}

}  // namespace

std::optional<JsonValue> read_loose_list(std::u32string_view chars, std::size_t& pos, std::size_t depth) {
  // The caller's `pos` stays wherever reading stopped, also when the read fails.
  if (depth > kMaxListDepth || pos >= chars.size() || chars[pos] != U'[') return std::nullopt;
  ++pos;
  JsonArray items;
  while (true) {
    skip_white_space(chars, pos);
    if (pos >= chars.size()) return std::nullopt;
    if (chars[pos] == U']') {
      ++pos;
      return JsonValue::array(std::move(items));
    }
    if (chars[pos] == U'[') {
      std::optional<JsonValue> nested = read_loose_list(chars, pos, depth + 1);
      if (!nested) return std::nullopt;
      items.push_back(std::move(*nested));
    } else {
      std::string run;
      while (pos < chars.size() && is_number_char(chars[pos])) run += char(chars[pos++]);
      const std::optional<double> d = run.empty() ? std::nullopt : parse_float_text(run);
      if (!d || !std::isfinite(*d)) return std::nullopt;
      items.push_back(JsonValue::number(*d));
    }
    // The count is checked after each element, so reading stops at the 2001st element instead of
    // at the end of the text.
    if (items.size() > kMaxListElements) return std::nullopt;
    skip_white_space(chars, pos);
    if (pos >= chars.size()) return std::nullopt;
    if (chars[pos] == U',') {
      ++pos;
    } else if (chars[pos] != U']') {
      return std::nullopt;
    }
  }
}

std::optional<JsonValue> parse_list_text(std::string_view text) {
  std::string t(trim_white_space(text));
  if (utf8_length(t) >= 2 && t.front() == '(' && t.back() == ')') t = in_brackets(std::string_view(t).substr(1, t.size() - 2));
  std::optional<JsonValue> value;
  auto parsed = json_parse(t);
  if (auto* v = std::get_if<JsonValue>(&parsed)) {
    value = std::move(*v);
  } else {
    const std::u32string chars = to_chars(t);
    std::size_t pos = 0;
    value = read_loose_list(chars, pos);
    // The loose reader must use up every character, so "[1] x" fails rather than giving [1].
    if (pos != chars.size()) return std::nullopt;
  }
  if (!value || !follows_list_rules(*value, kMaxListDepth)) return std::nullopt;
  return value;
}

std::string in_brackets(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 2);
  out += '[';
  out += text;
  out += ']';
  return out;
}

std::size_t list_depth(const JsonValue& array) {
  // Only the first element at each level is followed, so [[1], 2] has depth 2 while [1, [2]] has
  // depth 1.
  std::size_t depth = 1;
  for (const JsonValue* v = &array; v->is_array() && !v->as_array().empty() && v->as_array().front().is_array();
       v = &v->as_array().front())
    ++depth;
  return depth;
}

bool lists_equal(const JsonValue& a, const JsonValue& b) {
  if (a.is_array()) {
    if (!b.is_array() || a.as_array().size() != b.as_array().size()) return false;
    for (std::size_t i = 0; i < a.as_array().size(); ++i)
      if (!lists_equal(a.as_array()[i], b.as_array()[i])) return false;
    return true;
  }
  // A non-array value on either side, or a non-finite number, makes the two differ.
  const std::optional<double> x = finite_number(a), y = finite_number(b);
  return x && y && close_values(*x, *y);
}

}  // namespace qv::ask
