// The compact JSON writer and the number text of a double.
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "json/json.hpp"
#include "text/unicode.hpp"

namespace qv {
namespace {

void write_string(std::string& out, std::string_view s) {
  // A string built in code may hold invalid UTF-8; the text written is
  // always valid JSON.
  std::string repaired;
  if (!utf8_valid(s)) {
    repaired = utf8_sanitize(s);
    s = repaired;
  }
  out += '"';
  for (char ch : s) {
    const unsigned char c = static_cast<unsigned char>(ch);
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          static constexpr char kHex[] = "0123456789abcdef";
          out += "\\u00";
          out += kHex[c >> 4];
          out += kHex[c & 0xF];
        } else {
          out += ch;
        }
    }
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
  return out;
}

std::string json_number_text(double d) {
  if (!std::isfinite(d)) return "null";
  if (d == 0.0) return std::signbit(d) ? "-0.0" : "0.0";
  // Shortest round-trip digits in the form "d.ddde-07".
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(d), std::chars_format::scientific);
  const std::string_view sci(buf, static_cast<std::size_t>(res.ptr - buf));
  const std::size_t e_pos = sci.find('e');
  std::string digits;
  for (char c : sci.substr(0, e_pos))
    if (c != '.') digits += c;
  const int exp = std::atoi(std::string(sci.substr(e_pos + 1)).c_str());
  const int k = static_cast<int>(digits.size());

  std::string out = d < 0 ? "-" : "";
  if (exp >= -5 && exp <= 15) {
    if (exp < 0) {
      out += "0.";
      out.append(static_cast<std::size_t>(-exp - 1), '0');
      out += digits;
    } else if (exp < k - 1) {
      out.append(digits, 0, static_cast<std::size_t>(exp + 1));
      out += '.';
      out.append(digits, static_cast<std::size_t>(exp + 1));
    } else {
      out += digits;
      out.append(static_cast<std::size_t>(exp + 1 - k), '0');
      out += ".0";
    }
    return out;
  }
  out += digits[0];
  if (k > 1) {
    out += '.';
    out.append(digits, 1);
  }
  out += exp < 0 ? "e-" : "e+";
  out += std::to_string(std::abs(exp));
  return out;
}

}  // namespace qv
