#pragma once
// What every answer text of the engine's entries must be, whatever the
// input: one JSON value whose numbers are integers or the shortest decimal
// that reads back as the same double. A fault of any reader or writer cache
// (a number written from another number's text, a text cut short) breaks
// one of these; the targets stop at once, so that the input is kept.
#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "json/json.hpp"

namespace qv::fuzz {

[[noreturn]] inline void fail(const char* what, std::string_view text) {
  std::fprintf(stderr, "answer oracle: %s\n%.*s\n", what, int(text.size()), text.data());
  std::abort();
}

// The text of a finite, non-zero double in the answer's layout, from its
// shortest digits: positional for decimal exponents -5 to 15 (a whole value
// with ".0"), otherwise one digit, the rest after a point, and a signed
// exponent.
inline std::string shortest_text(double d) {
  char sci[64];
  const char* const end = std::to_chars(sci, sci + sizeof sci, std::fabs(d), std::chars_format::scientific).ptr;
  const std::string_view s(sci, std::size_t(end - sci));
  const std::size_t e = s.find('e');
  std::string digits(s.substr(0, e));
  if (digits.size() > 1) digits.erase(1, 1);  // the point
  int exp = 0;
  std::from_chars(s.data() + e + (s[e + 1] == '+' ? 2 : 1), end, exp);
  const int k = int(digits.size());
  std::string out = d < 0 ? "-" : "";
  if (exp < -5 || exp > 15) {
    out += digits[0];
    if (k > 1) out += "." + digits.substr(1);
    return out + (exp < 0 ? "e-" : "e+") + std::to_string(std::abs(exp));
  }
  if (exp < 0) return out + "0." + std::string(std::size_t(-exp - 1), '0') + digits;
  if (exp < k - 1) return out + digits.substr(0, std::size_t(exp + 1)) + "." + digits.substr(std::size_t(exp + 1));
  return out + digits + std::string(std::size_t(exp + 1 - k), '0') + ".0";
}

// An integer literal as written; any other number the text shortest_text
// gives the double it reads as.
inline void require_round_trip(std::string_view text, std::string_view answer) {
  if (text.find_first_of(".eE") == std::string_view::npos) return;
  double d = 0.0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), d);
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(d)) fail("a number that does not read", answer);
  const std::string want = d == 0.0 ? (std::signbit(d) ? "-0.0" : "0.0") : shortest_text(d);
  if (text != want) fail("a number that is not its shortest text", answer);
}

// `text` is one JSON value whose numbers round-trip. An empty text is an
// answer that could not be written (an allocation refused) and is let be.
// The numbers under the top-level members named in `as_stated` are the
// user's own, echoed as the question wrote them (a list element "1e4000"
// stays that text), so only their JSON is checked.
inline void require_json_answer(std::string_view text, std::initializer_list<std::string_view> as_stated = {}) {
  if (text.empty()) return;
  auto parsed = json_parse(text);
  const JsonValue* root = std::get_if<JsonValue>(&parsed);
  if (root == nullptr) fail("not JSON", text);
  std::vector<const JsonValue*> pending;
  if (!root->is_object()) pending.push_back(root);
  if (root->is_object())
    for (const JsonMember& m : root->as_object())
      if (std::find(as_stated.begin(), as_stated.end(), std::string_view(m.first)) == as_stated.end())
        pending.push_back(&m.second);
  while (!pending.empty()) {
    const JsonValue* v = pending.back();
    pending.pop_back();
    if (v->is_number()) require_round_trip(v->number_text(), text);
    if (v->is_array())
      for (const JsonValue& item : v->as_array()) pending.push_back(&item);
    if (v->is_object())
      for (const JsonMember& m : v->as_object()) pending.push_back(&m.second);
  }
}

// The same input answered again, after another one, gives the same text.
// An answer that could not be written is let be here too.
inline void require_same(std::string_view first, std::string_view again) {
  if (first.empty() || again.empty() || first == again) return;
  std::fprintf(stderr, "answer oracle: a second answer differs\n%.*s\n", int(first.size()), first.data());
  fail("again", again);
}

}  // namespace qv::fuzz
