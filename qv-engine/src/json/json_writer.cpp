// The compact JSON writer and the number text of a double.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "json/json.hpp"
#include "text/unicode.hpp"

namespace qv {
namespace {

// The bytes a JSON string writes as themselves: no quote, backslash or
// control character.
constexpr bool plain_byte(unsigned char c) { return c >= 0x20 && c != '"' && c != '\\'; }

// Whether any of the eight bytes of `w` is a control character, a quote, a
// backslash or not ASCII: the usual bit tricks, one word at a time.
constexpr bool word_needs_care(std::uint64_t w) {
  constexpr std::uint64_t ones = 0x0101010101010101ULL, highs = 0x8080808080808080ULL;
  auto zero_byte = [](std::uint64_t x) { return (x - ones) & ~x & highs; };
  const std::uint64_t below_space = (w - ones * 0x20) & ~w & highs;
  return ((below_space | zero_byte(w ^ (ones * '"')) | zero_byte(w ^ (ones * '\\')) | w) & highs) != 0;
}

// The length of the leading run of plain ASCII bytes.
std::size_t plain_ascii_prefix(std::string_view s) {
  std::size_t k = 0;
  for (; k + 8 <= s.size(); k += 8) {
    std::uint64_t w;
    std::memcpy(&w, s.data() + k, 8);
    if (word_needs_care(w)) break;
  }
  while (k < s.size() && plain_byte(static_cast<unsigned char>(s[k])) && static_cast<unsigned char>(s[k]) < 0x80)
    ++k;
  return k;
}

void write_string(std::string& out, std::string_view s) {
  // Most texts are ASCII with nothing to escape: written in one piece.
  if (plain_ascii_prefix(s) == s.size()) {
    // A short one, the usual name or unit, quoted on the stack and appended
    // at once.
    constexpr std::size_t kShort = 62;
    if (s.size() <= kShort) {
      char quoted[kShort + 2];
      quoted[0] = '"';
      std::memcpy(quoted + 1, s.data(), s.size());
      quoted[s.size() + 1] = '"';
      out.append(quoted, s.size() + 2);
      return;
    }
    out += '"';
    out.append(s);
    out += '"';
    return;
  }
  // A string built in code may hold invalid UTF-8; the text written is
  // always valid JSON.
  std::string repaired;
  if (!utf8_valid(s)) {
    repaired = utf8_sanitize(s);
    s = repaired;
  }
  out += '"';
  std::size_t k = 0;
  while (k < s.size()) {
    // Runs of plain bytes are appended whole.
    std::size_t run = k;
    while (run < s.size() && plain_byte(static_cast<unsigned char>(s[run]))) ++run;
    out.append(s.data() + k, run - k);
    if (run == s.size()) break;
    const unsigned char c = static_cast<unsigned char>(s[run]);
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default: {
        static constexpr char kHex[] = "0123456789abcdef";
        out += "\\u00";
        out += kHex[c >> 4];
        out += kHex[c & 0xF];
      }
    }
    k = run + 1;
  }
  out += '"';
}

void write_scalar(std::string& out, const JsonValue& v) {
  switch (v.type()) {
    case JsonType::Null: out += "null"; break;
    case JsonType::Bool: out += v.as_bool() ? "true" : "false"; break;
    case JsonType::Number: out += v.number_text(); break;
    case JsonType::String: write_string(out, v.as_string()); break;
    case JsonType::Array:
    case JsonType::Object: break;
  }
}

// An open array or object and the position of its next child.
struct Open {
  const JsonValue* v;
  std::size_t next = 0;
};

}  // namespace

std::string json_write(const JsonValue& root) {
  std::string out;
  json_write_to(out, root);
  return out;
}

void json_write_string_to(std::string& out, std::string_view s) { write_string(out, s); }

namespace {

// An object whose members are all scalars (a request's inputs), written
// without the walk's stack; false, with nothing written, for any other value.
bool write_flat_object(std::string& out, const JsonValue& v) {
  if (!v.is_object()) return false;
  for (const JsonMember& m : v.as_object())
    if (m.second.is_array() || m.second.is_object()) return false;
  out += '{';
  bool first = true;
  for (const JsonMember& m : v.as_object()) {
    if (!first) out += ',';
    first = false;
    write_string(out, m.first);
    out += ':';
    write_scalar(out, m.second);
  }
  out += '}';
  return true;
}

}  // namespace

void json_write_to(std::string& out, const JsonValue& root) {
  if (!root.is_array() && !root.is_object()) {
    write_scalar(out, root);
    return;
  }
  if (write_flat_object(out, root)) return;
  std::vector<Open> stack;
  auto visit = [&](const JsonValue& v) {
    if (v.is_array()) {
      out += '[';
      stack.push_back({&v});
    } else if (v.is_object()) {
      out += '{';
      stack.push_back({&v});
    } else {
      write_scalar(out, v);
    }
  };
  visit(root);
  while (!stack.empty()) {
    Open& top = stack.back();
    const std::size_t i = top.next++;
    if (top.v->is_array()) {
      const JsonArray& items = top.v->as_array();
      if (i == items.size()) {
        out += ']';
        stack.pop_back();
        continue;
      }
      if (i > 0) out += ',';
      visit(items[i]);  // may grow the stack: `top` is not used after this
    } else {
      const JsonObject& members = top.v->as_object();
      if (i == members.size()) {
        out += '}';
        stack.pop_back();
        continue;
      }
      if (i > 0) out += ',';
      write_string(out, members[i].first);
      out += ':';
      visit(members[i].second);
    }
  }
}

std::string json_number_text(double d) {
  std::string out;
  json_write_number_to(out, d);
  return out;
}

namespace {

// The written text of a double from its shortest digits: `digits` (k of
// them, no point) times 10^exp, read as d.ddd.
std::size_t lay_out_number(char* buf, bool negative, const char* digits, int k, int exp) {
  char* p = buf;
  if (negative) *p++ = '-';
  auto put = [&p](const char* from, int count) {
    for (int n = 0; n < count; ++n) *p++ = from[n];
  };
  auto zeros = [&p](int count) {
    for (int n = 0; n < count; ++n) *p++ = '0';
  };
  if (exp >= -5 && exp <= 15) {
    if (exp < 0) {
      *p++ = '0';
      *p++ = '.';
      zeros(-exp - 1);
      put(digits, k);
    } else if (exp < k - 1) {
      put(digits, exp + 1);
      *p++ = '.';
      put(digits + exp + 1, k - exp - 1);
    } else {
      put(digits, k);
      zeros(exp + 1 - k);
      *p++ = '.';
      *p++ = '0';
    }
  } else {
    *p++ = digits[0];
    if (k > 1) {
      *p++ = '.';
      put(digits + 1, k - 1);
    }
    *p++ = 'e';
    *p++ = exp < 0 ? '-' : '+';
    p = std::to_chars(p, p + 8, exp < 0 ? -exp : exp).ptr;
  }
  return static_cast<std::size_t>(p - buf);
}

}  // namespace

std::size_t json_number_chars(double d, char* room) {
  auto put = [room](std::string_view text) {
    std::memcpy(room, text.data(), text.size());
    return text.size();
  };
  if (!std::isfinite(d)) return put("null");
  if (d == 0.0) return put(std::signbit(d) ? "-0.0" : "0.0");
  // Shortest round-trip digits in the form "d.ddde-07".
  char sci[64];
  const char* const end = std::to_chars(sci, sci + sizeof sci, std::fabs(d), std::chars_format::scientific).ptr;
  const char* e_pos = sci;
  while (*e_pos != 'e') ++e_pos;
  char digits[32];
  int k = 0;
  for (const char* c = sci; c != e_pos; ++c)
    if (*c != '.') digits[k++] = *c;
  int exp = 0;
  std::from_chars(e_pos + (e_pos[1] == '+' ? 2 : 1), end, exp);

  return lay_out_number(room, d < 0, digits, k, exp);
}

void json_write_number_to(std::string& out, double d) {
  char room[kJsonNumberRoom];
  out.append(room, json_number_chars(d, room));
}

}  // namespace qv
