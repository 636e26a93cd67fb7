// The compact JSON writer and the number text of a double.
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "json/json.hpp"
#include "num/powers_of_ten.hpp"
#include "text/unicode.hpp"

namespace qv {
namespace {

// The bytes a JSON string writes as themselves: no quote, backslash or
// control character.
constexpr bool plain_byte(unsigned char c) { return c >= 0x20 && c != '"' && c != '\\'; }

constexpr std::uint64_t kOnes = 0x0101010101010101ULL, kHighs = 0x8080808080808080ULL;

// The high bit of each of the eight bytes of `w` that is a control
// character, a quote or a backslash: the usual bit tricks, one word at a
// time. A byte of 0x80 or more is marked by none of them.
constexpr std::uint64_t escape_bytes(std::uint64_t w) {
  auto zero_byte = [](std::uint64_t x) { return (x - kOnes) & ~x & kHighs; };
  const std::uint64_t below_space = (w - kOnes * 0x20) & ~w & kHighs;
  return below_space | zero_byte(w ^ (kOnes * '"')) | zero_byte(w ^ (kOnes * '\\'));
}

// Whether any of the eight bytes of `w` is escaped or not ASCII.
constexpr bool word_needs_care(std::uint64_t w) { return ((escape_bytes(w) | w) & kHighs) != 0; }

std::uint64_t load8(const char* p) {
  std::uint64_t w;
  std::memcpy(&w, p, 8);
  return w;
}
std::uint64_t load4(const char* p) {
  std::uint32_t w;
  std::memcpy(&w, p, 4);
  return w;
}

// Whether every byte is plain ASCII. The text is read in words, the last
// one overlapping the one before it rather than ending byte by byte; a
// short text's two halves make one word. Names, units and symbols are
// mostly under eight bytes, which a byte loop took longest over: about 27
// instructions fewer a text, 500 a request of the generated stream
// (engine_compute_bench, one core, two runs each, within the machine's
// spread: EngineCompute 3.70, 3.61 -> 3.82, 3.62 us; GeneratedRequestStream
// 3.79, 3.74 -> 4.00, 3.53 us).
bool all_plain_ascii(std::string_view s) {
  const char* p = s.data();
  const std::size_t n = s.size();
  if (n >= 8) {
    for (std::size_t k = 0; k + 8 < n; k += 8)
      if (word_needs_care(load8(p + k))) return false;
    return !word_needs_care(load8(p + n - 8));
  }
  if (n >= 4) return !word_needs_care(load4(p) | load4(p + n - 4) << 32);
  for (std::size_t k = 0; k < n; ++k)
    if (!plain_byte(static_cast<unsigned char>(p[k])) || static_cast<unsigned char>(p[k]) >= 0x80) return false;
  return true;
}

// The first of the bytes whose high bit is set in `marks`, in the order of
// the text. A borrow in escape_bytes reaches only the bytes after a marked
// one, so the first mark is always true.
std::size_t first_marked_byte(std::uint64_t marks) {
  const int bit = std::endian::native == std::endian::little ? std::countr_zero(marks) : std::countl_zero(marks);
  return static_cast<std::size_t>(bit / 8);
}

// The end of the run of bytes from `k` that are written as themselves, a
// word at a time while whole words remain.
std::size_t plain_run_end(std::string_view s, std::size_t k) {
  for (; k + 8 <= s.size(); k += 8)
    if (const std::uint64_t marks = escape_bytes(load8(s.data() + k)) & kHighs)
      return k + first_marked_byte(marks);
  while (k < s.size() && plain_byte(static_cast<unsigned char>(s[k]))) ++k;
  return k;
}

void write_string(std::string& out, std::string_view s) {
  // Most texts are ASCII with nothing to escape: written in one piece.
  if (all_plain_ascii(s)) {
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
    const std::size_t run = plain_run_end(s, k);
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

// The doubles whose shortest digits have a decimal exponent of -5..15, which
// are written positionally. The borders are exact: 1e16 is a double, and the
// double nearest 1e-5 lies above it, so no double outside the range has
// shortest digits that round onto a border.
bool positional(double magnitude) { return magnitude >= 1e-5 && magnitude < 1e16; }

// A decimal of at most fifteen significant digits: `digits` over 10^point.
struct ShortDecimal {
  std::uint64_t digits = 0;
  int point = 0;
};

// The decimal of at most fifteen digits that reads back to `magnitude`, a
// positional one, with the fewest digits after the point; false when there
// is none. A double tells apart every two decimals of fifteen digits, so
// such a decimal is the only one of its length or shorter that reads back:
// it is the shortest, the digits to_chars gives. The test is exact: the
// digits and the power of ten are exact doubles, so their quotient rounds
// once, as reading the decimal does; and rounding the product finds the
// digits whenever they exist: the digits' own distance from the double,
// the product's rounding and the half's come to less than a third.
bool short_decimal(double magnitude, ShortDecimal& out) {
  constexpr double kFifteenDigits = 1e15;
  for (int point = 0; point <= kMostExactPowerOfTen; ++point) {
    const double scaled = magnitude * kExactPowersOfTen[point];
    if (scaled >= kFifteenDigits) return false;
    const auto digits = static_cast<std::uint64_t>(scaled + 0.5);
    if (static_cast<double>(digits) / kExactPowersOfTen[point] == magnitude) {
      out = ShortDecimal{digits, point};
      return true;
    }
  }
  return false;
}

// The positional text of a short decimal, as shortest_chars lays it out.
std::size_t short_decimal_chars(bool negative, const ShortDecimal& decimal, char* room) {
  char digits[24];
  const int count = static_cast<int>(std::to_chars(digits, digits + sizeof digits, decimal.digits).ptr - digits);
  char* p = room;
  if (negative) *p++ = '-';
  const int whole = count - decimal.point;
  if (whole > 0) {
    std::memcpy(p, digits, static_cast<std::size_t>(whole));
    p += whole;
  } else {
    *p++ = '0';
  }
  *p++ = '.';
  if (decimal.point == 0) {
    *p++ = '0';
  } else {
    for (int zero = whole; zero < 0; ++zero) *p++ = '0';
    const int first = whole > 0 ? whole : 0;
    std::memcpy(p, digits + first, static_cast<std::size_t>(count - first));
    p += count - first;
  }
  return static_cast<std::size_t>(p - room);
}

// to_chars writes the shortest digits in the layout wanted, straight into
// `room`, save for two details: a whole number gets ".0", and an exponent
// is written without the zero that pads it to two digits ("1.5e-07" is
// "1.5e-7"). Writing the digits once, with no copy of them and no reading
// back of the exponent, saves about 210 instructions a number, 1.5k a
// request (engine_compute_bench, one core, two runs each: EngineCompute
// 4.24, 4.35 -> 3.86, 3.87 us; GeneratedRequestStream 4.27, 4.56 -> 4.01,
// 3.66 us).
std::size_t shortest_chars(double d, char* room) {
  char* const end_of_room = room + kJsonNumberRoom;
  const double magnitude = std::fabs(d);
  // Most numbers written are short decimals, such as a request's inputs and
  // values finished to twelve digits: found in a few multiplications,
  // against the several hundred instructions to_chars spends on any double:
  // about 290 instructions fewer a number, 2.0k a request of the generated
  // stream (engine_compute_bench, one core, two runs each: EngineCompute
  // 3.36, 3.37 -> 3.20, 3.33 us; GeneratedRequestStream 3.40, 3.39 -> 3.21,
  // 3.26 us).
  if (positional(magnitude)) {
    if (ShortDecimal decimal; short_decimal(magnitude, decimal)) return short_decimal_chars(d < 0, decimal, room);
    char* end = std::to_chars(room, end_of_room, d, std::chars_format::fixed).ptr;
    if (std::memchr(room, '.', static_cast<std::size_t>(end - room)) == nullptr) {
      *end++ = '.';
      *end++ = '0';
    }
    return static_cast<std::size_t>(end - room);
  }
  char* end = std::to_chars(room, end_of_room, d, std::chars_format::scientific).ptr;
  // The exponent's sign, then two or three digits.
  if ((end[-3] == '-' || end[-3] == '+') && end[-2] == '0') {
    end[-2] = end[-1];
    --end;
  }
  return static_cast<std::size_t>(end - room);
}

}  // namespace

std::size_t json_number_chars(double d, char* room) {
  auto put = [room](std::string_view text) {
    std::memcpy(room, text.data(), text.size());
    return text.size();
  };
  if (!std::isfinite(d)) return put("null");
  if (d == 0.0) return put(std::signbit(d) ? "-0.0" : "0.0");
  return shortest_chars(d, room);
}

void json_write_number_to(std::string& out, double d) {
  char room[kJsonNumberRoom];
  out.append(room, json_number_chars(d, room));
}

}  // namespace qv
