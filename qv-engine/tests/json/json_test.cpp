#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "json/json.hpp"
#include "json/json_object_builder.hpp"
#include "text/unicode.hpp"

namespace qv {
namespace {

JsonValue parse_ok(std::string_view text) {
  auto r = json_parse(text);
  if (auto* e = std::get_if<JsonParseError>(&r)) {
    ADD_FAILURE() << "parse of " << text << " failed: " << e->message;
    return {};
  }
  return std::get<JsonValue>(std::move(r));
}

std::string round_trip(std::string_view text) { return json_write(parse_ok(text)); }

// "k" followed by the number (built by append: GCC 12 warns falsely on "k" + s).
std::string key(int i) {
  std::string k = "k";
  k += std::to_string(i);
  return k;
}

// A chain of `depth` arrays, built without copying.
JsonValue nested_arrays(std::size_t depth) {
  JsonValue v;
  for (std::size_t i = 0; i < depth; ++i) {
    JsonArray a;
    a.push_back(std::move(v));
    v = JsonValue::array(std::move(a));
  }
  return v;
}

TEST(JsonRead, ValuesKeepOrderAndNumberText) {
  const JsonValue v = parse_ok(" {\"z\": [1.50, -0, 1E+2, 2e-3], \"a\": {\"t\": true, \"f\": false, \"n\": null}} \n");
  ASSERT_TRUE(v.is_object());
  ASSERT_EQ(v.as_object().size(), 2u);
  EXPECT_EQ(v.as_object()[0].first, "z");
  EXPECT_EQ(v.as_object()[1].first, "a");
  const JsonArray& nums = v.find("z")->as_array();
  ASSERT_EQ(nums.size(), 4u);
  EXPECT_EQ(nums[0].number_text(), "1.50");
  EXPECT_EQ(nums[1].number_text(), "-0");
  EXPECT_EQ(nums[2].number_text(), "1E+2");
  EXPECT_EQ(nums[3].as_double(), 0.002);
  const JsonValue* a = v.find("a");
  EXPECT_TRUE(a->find("t")->as_bool());
  EXPECT_FALSE(a->find("f")->as_bool());
  EXPECT_TRUE(a->find("n")->is_null());
  EXPECT_EQ(a->find("missing"), nullptr);
  EXPECT_EQ(json_write(v), "{\"z\":[1.50,-0,1E+2,2e-3],\"a\":{\"t\":true,\"f\":false,\"n\":null}}");
}

TEST(JsonRead, NumbersBeyondDoublePrecisionKeepTheirDigits) {
  EXPECT_EQ(round_trip("123456789012345678901234567890"), "123456789012345678901234567890");
  EXPECT_EQ(round_trip("0.1000000000000000000001"), "0.1000000000000000000001");
  EXPECT_EQ(round_trip("1e-400"), "1e-400");
}

TEST(JsonRead, StringEscapesAndUnicode) {
  const JsonValue v = parse_ok(R"(["a\"b\\c\/d\n\t\b\f\r", "\u00e9\u20ac", "\ud83d\ude00", "\u0000x", "é"])");
  const JsonArray& s = v.as_array();
  EXPECT_EQ(s[0].as_string(), "a\"b\\c/d\n\t\b\f\r");
  EXPECT_EQ(s[1].as_string(), "\xc3\xa9\xe2\x82\xac");
  EXPECT_EQ(s[2].as_string(), "\xf0\x9f\x98\x80");
  EXPECT_EQ(s[3].as_string(), std::string("\0x", 2));
  EXPECT_EQ(s[4].as_string(), "\xc3\xa9");
}

TEST(JsonRead, LaterDuplicateReplacesInEarlierPosition) {
  const JsonValue v = parse_ok(R"({"a": 1, "b": 2, "a": {"x": 3}, "c": 4, "b": 5})");
  EXPECT_EQ(json_write(v), R"({"a":{"x":3},"b":5,"c":4})");
}

TEST(JsonRead, DuplicatesInLargeObject) {
  // Past the linear-search size the builder switches to an index; the rule
  // must not change there.
  std::string text = "{";
  auto member = [&](int i, std::string value) {
    text += '"';
    text += key(i);
    text += "\":";
    text += value;
    text += ',';
  };
  for (int i = 0; i < 200; ++i) member(i, std::to_string(i));
  for (int i = 0; i < 200; i += 2) member(i, std::to_string(-i));
  text += "\"end\":true}";
  const JsonValue v = parse_ok(text);
  const JsonObject& o = v.as_object();
  ASSERT_EQ(o.size(), 201u);
  for (int i = 0; i < 200; ++i) {
    EXPECT_EQ(o[i].first, key(i));
    EXPECT_EQ(*o[i].second.as_i64(), i % 2 == 0 ? -i : i);
  }
  EXPECT_EQ(o[200].first, "end");
}

TEST(JsonObjectBuilder, ReplacesAcrossTheIndexThreshold) {
  JsonObjectBuilder b;
  for (int round = 0; round < 2; ++round)
    for (int i = 0; i < 40; ++i) b.set(key(i), JsonValue::integer(round * 100 + i));
  JsonObject o = std::move(b).take();
  ASSERT_EQ(o.size(), 40u);
  EXPECT_EQ(o[0].first, "k0");
  EXPECT_EQ(o[0].second.number_text(), "100");
  EXPECT_EQ(o[39].second.number_text(), "139");
}

struct ParseErrorCase {
  std::string text;
  std::string message;
  std::size_t line, column;
};

TEST(JsonRead, ErrorsCarryMessageLineAndColumn) {
  const ParseErrorCase cases[] = {
      {"", "The document is empty.", 1, 1},
      {"  \n ", "The document is empty.", 2, 2},
      {"[1,]", "Invalid value.", 1, 4},
      {"{\"a\" 1}", "Missing a colon after a name of object member.", 1, 6},
      {"{\"a\":1,}", "Missing a name for object member.", 1, 8},
      {"[1 2]", "Missing a comma or ']' after an array element.", 1, 4},
      {"{\n  \"a\": tru\n}", "Invalid value.", 2, 11},
      // Exactly one value.
      {"[1]\n  x", "The document root must not be followed by other values.", 2, 3},
      {"1 2", "The document root must not be followed by other values.", 1, 3},
      // A NUL byte does not end the text early.
      {std::string("[1]\0x", 5), "The document root must not be followed by other values.", 1, 4},
      {std::string("1\0", 2), "The document root must not be followed by other values.", 1, 2},
      // Columns count characters, not bytes.
      {"\"\xc3\xa9\xe2\x82\xac\" x", "The document root must not be followed by other values.", 1, 6},
      {"[01]", "Missing a comma or ']' after an array element.", 1, 3},
      {"nul", "Invalid value.", 1, 4},
      {"\"a\nb\"", "Invalid escape character in string.", 1, 3},
      {"\"\\x\"", "Invalid escape character in string.", 1, 2},
      // Invalid UTF-8, raw or through escapes, never reaches a string.
      {"\"\xff\"", "Invalid encoding in string.", 1, 2},
      {"\"\xed\xa0\x80\"", "Invalid encoding in string.", 1, 2},
      {"\"\xc0\xaf\"", "Invalid encoding in string.", 1, 2},
      {"[\"\\ud800\"]", "The surrogate pair in string is invalid.", 1, 3},
      {"{\"\\udc00\": 1}", "The surrogate pair in string is invalid.", 1, 10},
      {"[\"\\udc00\"]", "The surrogate pair in string is invalid.", 1, 10},
  };
  for (const auto& c : cases) {
    auto r = json_parse(c.text);
    ASSERT_TRUE(std::holds_alternative<JsonParseError>(r)) << c.text;
    const auto& e = std::get<JsonParseError>(r);
    EXPECT_EQ(e.message, c.message) << c.text;
    EXPECT_EQ(e.line, c.line) << c.text;
    EXPECT_EQ(e.column, c.column) << c.text;
  }
}

// An integer of `digits` digits; from 310 digits on it is beyond the double range.
std::string big_integer(std::size_t digits) {
  std::string s;
  for (std::size_t i = 0; i < digits; ++i) s += static_cast<char>('1' + i % 9);
  return s;
}

TEST(JsonRead, NumbersBeyondTheDoubleRangeKeepTheirText) {
  const double inf = std::numeric_limits<double>::infinity();
  const std::string big = big_integer(400);
  const struct {
    std::string text;
    double d;
  } cases[] = {
      {"1e309", inf},
      {"1e400", inf},
      {"-1e400", -inf},
      {"1e999", inf},
      {"1E+999", inf},
      {"0e400", 0.0},
      {"-0.0e999", -0.0},
      {"12.5e99999999999999999999", inf},
      {"1e-999", 0.0},
      {big, inf},
      {"-" + big, -inf},
      {big + ".25", inf},
      {big + ".5e-400", 1.2345678912345679e-1},
      {big + "e-1", inf},
  };
  for (const auto& c : cases) {
    // As the root, and among values before and after it in nested containers.
    const JsonValue root = parse_ok(" " + c.text + " ");
    ASSERT_TRUE(root.is_number()) << c.text;
    EXPECT_EQ(root.number_text(), c.text);
    EXPECT_EQ(root.as_double(), c.d) << c.text;
    EXPECT_EQ(std::signbit(*root.as_double()), std::signbit(c.d)) << c.text;
    const std::string doc = "{\"a\": [1, {\"b\": " + c.text + "}, " + c.text + "], \"c\": " + c.text + ", \"d\": [" +
                            c.text + "]}";
    EXPECT_EQ(round_trip(doc), "{\"a\":[1,{\"b\":" + c.text + "}," + c.text + "],\"c\":" + c.text + ",\"d\":[" + c.text + "]}");
  }
}

TEST(JsonRead, ValuesAroundNumbersBeyondTheDoubleRange) {
  // Keys, duplicates and every kind of value still arrive in place around them.
  EXPECT_EQ(round_trip(R"({"a": 1e400, "b": [1e999, "x", true, null, {}], "a": -1e400, "e": []})"),
            R"({"a":-1e400,"b":[1e999,"x",true,null,{}],"e":[]})");
  EXPECT_EQ(round_trip("[[[1e400]],[[2e400],3],{\"k\":{\"l\":4e400}}]"), "[[[1e400]],[[2e400],3],{\"k\":{\"l\":4e400}}]");

  // Many of them, deep in the nesting.
  std::string text, expected;
  for (std::size_t i = 0; i + 1 < kJsonMaxDepth; ++i) text += i % 2 ? "{\"k\":" : "[";
  expected = text;
  for (int i = 0; i < 5000; ++i) {
    text += i ? ", 1e999" : "1e999";
    expected += i ? ",1e999" : "1e999";
  }
  for (std::size_t i = kJsonMaxDepth - 1; i-- > 0;) {
    text += i % 2 ? "}" : "]";
    expected += i % 2 ? "}" : "]";
  }
  EXPECT_EQ(round_trip(text), expected);
}

TEST(JsonRead, ErrorsAroundNumbersBeyondTheDoubleRange) {
  const std::string big = big_integer(400);
  const std::size_t after_big = big.size() + 1;  // column just past the integer
  const ParseErrorCase cases[] = {
      // Malformed numbers are refused as smaller ones are.
      {big + ".", "Miss fraction part in number.", 1, after_big + 1},
      {big + ".x", "Miss fraction part in number.", 1, after_big + 1},
      {big + "e", "Miss exponent in number.", 1, after_big + 1},
      {big + "E-]", "Miss exponent in number.", 1, after_big + 2},
      {"[" + big + ".5e+", "Miss exponent in number.", 1, after_big + 5},
      {"-" + big + ".", "Miss fraction part in number.", 1, after_big + 2},
      {"01e400", "The document root must not be followed by other values.", 1, 2},
      // What follows such a number is read at its true place.
      {"1e400 2", "The document root must not be followed by other values.", 1, 7},
      {"1e400.5", "The document root must not be followed by other values.", 1, 6},
      {"1e400e5", "The document root must not be followed by other values.", 1, 6},
      {std::string("1e400\0", 6), "The document root must not be followed by other values.", 1, 6},
      {"[1e400 2]", "Missing a comma or ']' after an array element.", 1, 8},
      {"[1e400,]", "Invalid value.", 1, 8},
      {"[1e400", "Missing a comma or ']' after an array element.", 1, 7},
      {"{\"a\": 1e400 \"b\": 1}", "Missing a comma or '}' after an object member.", 1, 13},
      {"{\"a\": 1e400,\n \"b\": tru}", "Invalid value.", 2, 10},
      {"[1e400,\n  2e400,\n \"\\x\"]", "Invalid escape character in string.", 3, 3},
      {"[1e400, \"\\udc00\"]", "The surrogate pair in string is invalid.", 1, 17},
      {"[\"\xc3\xa9\", 1e400 x]", "Missing a comma or ']' after an array element.", 1, 13},
  };
  for (const auto& c : cases) {
    auto r = json_parse(c.text);
    ASSERT_TRUE(std::holds_alternative<JsonParseError>(r)) << c.text;
    const auto& e = std::get<JsonParseError>(r);
    EXPECT_EQ(e.message, c.message) << c.text;
    EXPECT_EQ(e.line, c.line) << c.text;
    EXPECT_EQ(e.column, c.column) << c.text;
  }

  // The depth limit still counts the levels opened before such a number.
  std::string deep;
  for (std::size_t i = 0; i < kJsonMaxDepth; ++i) deep += i % 2 ? "[1e400," : "{\"k\":[1e400],\"l\":";
  deep += "[1]";
  auto r = json_parse(deep);
  ASSERT_TRUE(std::holds_alternative<JsonParseError>(r));
  EXPECT_EQ(std::get<JsonParseError>(r).message, "The value is nested too deeply.");
  EXPECT_EQ(std::get<JsonParseError>(r).column, deep.size() - 2);
}

TEST(JsonRead, LongIntegerTextReadsBack) {
  // The runtime writes integers of up to 4300 digits.
  const std::string big = big_integer(4300);
  for (const std::string& digits : {big, "-" + big}) {
    const JsonValue v = JsonValue::array({JsonValue::number_text(digits), JsonValue::integer(1)});
    const std::string text = json_write(v);
    EXPECT_EQ(text, "[" + digits + ",1]");
    EXPECT_EQ(parse_ok(text), v);
  }
}

TEST(JsonRead, DepthLimit) {
  const std::size_t limit = kJsonMaxDepth;
  const std::string ok = std::string(limit, '[') + std::string(limit, ']');
  EXPECT_TRUE(std::holds_alternative<JsonValue>(json_parse(ok)));

  // Objects count as levels too; the error points at the first bracket past the limit.
  std::string deep;
  for (std::size_t i = 0; i < limit; ++i) deep += i % 2 ? "[" : "{\"k\":";
  deep += "[1]";
  auto r = json_parse(deep);
  ASSERT_TRUE(std::holds_alternative<JsonParseError>(r));
  const auto& e = std::get<JsonParseError>(r);
  EXPECT_EQ(e.message, "The value is nested too deeply.");
  EXPECT_EQ(e.line, 1u);
  EXPECT_EQ(e.column, deep.size() - 2);

  // Far deeper user text is refused, not a stack overflow.
  const std::string huge(1'000'000, '[');
  EXPECT_TRUE(std::holds_alternative<JsonParseError>(json_parse(huge)));
}

TEST(JsonWrite, StringEscapes) {
  struct Case {
    std::string in, out;
  } cases[] = {
      {"plain", "\"plain\""},
      {"q\"b\\s/", "\"q\\\"b\\\\s/\""},
      {"\n\r\t\b\f", "\"\\n\\r\\t\\b\\f\""},
      {std::string("\0\x01\x1f", 3), "\"\\u0000\\u0001\\u001f\""},
      {"\x7f", "\"\x7f\""},
      {"\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80", "\"\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80\""},
      // A string made in code with invalid UTF-8 is still written as valid JSON.
      {"a\xff" "b", "\"a\xef\xbf\xbd" "b\""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(json_write(JsonValue::string(c.in)), c.out);
    // Keys are written by the same rule.
    EXPECT_EQ(json_write(JsonValue::object({{c.in, JsonValue()}})), "{" + c.out + ":null}");
  }
}

// A string as JSON writes it, byte by byte: the reference for the writer,
// which reads its texts a word at a time.
std::string reference_string_text(std::string_view in) {
  const std::string s = utf8_valid(in) ? std::string(in) : utf8_sanitize(in);
  std::string out = "\"";
  // The characters written as a backslash and a letter, and their letters.
  constexpr std::string_view kShortEscapes = "\"\\\b\f\n\r\t", kLetters = "\"\\bfnrt";
  for (const char ch : s) {
    const unsigned char c = static_cast<unsigned char>(ch);
    if (const std::size_t at = kShortEscapes.find(ch); at != std::string_view::npos) {
      out += '\\';
      out += kLetters[at];
    } else if (c < 0x20) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\u%04x", c);
      out += hex;
    } else {
      out += ch;
    }
  }
  return out + "\"";
}

// Every byte, and a few characters of more than one byte, at every place of
// plain texts of every length up to three words: each place of a word and
// each overlap of the last word with the one before it.
TEST(JsonWrite, StringsMatchTheByteByByteReference) {
  std::vector<std::string> pieces;
  for (int b = 0; b < 256; ++b) pieces.emplace_back(1, static_cast<char>(b));
  for (const char* piece : {"\xc3\xa9", "\xe2\x82\xac", "\xf0\x9f\x98\x80", "\xe2\x82", "\xed\xa0\x80"})
    pieces.emplace_back(piece);
  int mismatches = 0;
  for (std::size_t length = 0; length <= 24; ++length)
    for (std::size_t at = 0; at <= length; ++at)
      for (const std::string& piece : pieces) {
        std::string s(length, 'a');
        s.insert(at, piece);
        std::string out = "x";
        json_write_string_to(out, s);
        if (out.substr(1) != reference_string_text(s) && ++mismatches <= 5)
          ADD_FAILURE() << reference_string_text(s) << " written as " << out.substr(1);
      }
  // Long texts, plain and with a character to escape near their end.
  for (const std::string& s : {std::string(1000, 'z'), std::string(999, 'z') + "\n", std::string(70, 'q') + "\xc3\xa9"}) {
    std::string out;
    json_write_string_to(out, s);
    EXPECT_EQ(out, reference_string_text(s));
  }
  EXPECT_EQ(mismatches, 0);
}

TEST(JsonWrite, WrittenTextReadsBack) {
  const std::string text = R"({"a":[],"b":{},"c":[1,[2,[3,{"d":"e\u0001"}]]],"f":-1.5e-7,"g":"\"\\"})";
  const JsonValue v = parse_ok(text);
  EXPECT_EQ(json_write(v), text);
  EXPECT_EQ(parse_ok(json_write(v)), v);
}

// The number text as the writer first built it, through strings: the
// reference that the writer's buffer form must match byte for byte.
std::string reference_number_text(double d) {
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

TEST(JsonNumberText, BufferFormMatchesTheReferenceText) {
  std::mt19937_64 rng(7);
  std::vector<double> xs = {0.0, -0.0, 1.0, 1e-5, 1e-6, 1e15, 1e16, 5e-324, 1.7976931348623157e308, 123.456,
                            // Both sides of the layout's borders, subnormals, the exponents that
                            // to_chars pads to two digits, whole numbers and twelve-digit values.
                            std::nextafter(1e-5, 0.0), std::nextafter(1e16, 0.0), std::nextafter(1e16, 2e16),
                            -1e-5, -9999999999999998.0, 2.2250738585072014e-308, 2.2250738585072009e-308,
                            -4.9406564584124654e-324, 1e308, 1.5e-6, 9.99e-10, 1e-10, 123456789012.0,
                            9007199254740993.0, 53372021.1258, -338.266799804, 0.1696, 1e21, 1e22, 1e23};
  for (int k = 0; k < 200000; ++k) xs.push_back(std::bit_cast<double>(rng()));
  // Short decimals around the layout's borders at exponents -5 and 15.
  std::uniform_int_distribution<int> digits(1, 999999);
  for (int k = 0; k < 20000; ++k) xs.push_back(digits(rng) * std::pow(10.0, k % 30 - 12));
  // Decimals of up to seventeen digits, read from their text as a request's
  // numbers are, with up to twenty digits after the point.
  std::uniform_int_distribution<std::uint64_t> long_digits(1, 99'999'999'999'999'999ULL);
  for (int k = 0; k < 100000; ++k) {
    const std::uint64_t m = long_digits(rng) / (k % 2 ? 1 : std::uint64_t(1) << (k % 40));
    xs.push_back(std::strtod((std::to_string(m) + "e-" + std::to_string(k % 21)).c_str(), nullptr));
  }
  int mismatches = 0;
  std::string out = "x";
  for (double d : xs) {
    const std::string want = reference_number_text(d);
    out.resize(1);
    json_write_number_to(out, d);
    if ((out.substr(1) != want || json_number_text(d) != want) && ++mismatches <= 5)
      ADD_FAILURE() << want << " written as " << out.substr(1);
  }
  EXPECT_EQ(mismatches, 0);
}

TEST(JsonNumberText, WriterLayout) {
  const struct {
    double d;
    const char* text;
  } cases[] = {
      {1.0, "1.0"},
      {0.0, "0.0"},
      {-0.0, "-0.0"},
      {1e-5, "0.00001"},
      {0.000123, "0.000123"},
      {1e-6, "1e-6"},
      {1.5e-7, "1.5e-7"},
      {0.1, "0.1"},
      {123.456, "123.456"},
      {-2.5, "-2.5"},
      {100.0, "100.0"},
      {1e15, "1000000000000000.0"},
      {1234567890123456.0, "1234567890123456.0"},
      {1e16, "1e+16"},
      {1.2345678901234568e17, "1.2345678901234568e+17"},
      {1e100, "1e+100"},
      {1.7976931348623157e308, "1.7976931348623157e+308"},
      {5e-324, "5e-324"},
      {2.2250738585072014e-308, "2.2250738585072014e-308"},
      {9.99e-10, "9.99e-10"},
      {1e-10, "1e-10"},
      {-1.5e-7, "-1.5e-7"},
      {1.0 / 3.0, "0.3333333333333333"},
      {std::numeric_limits<double>::infinity(), "null"},
  };
  for (const auto& c : cases) EXPECT_EQ(json_number_text(c.d), c.text) << c.d;
  EXPECT_TRUE(JsonValue::number(std::nan("")).is_null());
  EXPECT_TRUE(JsonValue::number(-std::numeric_limits<double>::infinity()).is_null());
  EXPECT_EQ(JsonValue::number(2.5).number_text(), "2.5");
  EXPECT_EQ(JsonValue::integer(INT64_MIN).number_text(), "-9223372036854775808");
}

TEST(JsonNumber, AsDoubleRoundsCorrectlyAndSaturates) {
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    const char* text;
    double d;
  } cases[] = {
      {"0.1", 0.1},
      {"1E+2", 100.0},
      {"-0", -0.0},
      {"9007199254740993", 9007199254740992.0},  // tie to even
      {"9007199254740995", 9007199254740996.0},
      {"123456789012345678901234567890", 1.2345678901234568e29},
      {"2.2250738585072011e-308", 2.225073858507201e-308},
      {"1e-320", 1e-320},  // subnormal, not out of range
      {"4.9e-324", 4.9406564584124654e-324},
      {"1e400", inf},
      {"-1e400", -inf},
      {"1000000000000000000000e-10000000000000000000000", 0.0},
      {"0.00000001e309", 1e301},
      {"1e-400", 0.0},
      {"2e-324", 0.0},
      {"-1e-400", -0.0},
  };
  for (const auto& c : cases) {
    auto d = JsonValue::number_text(c.text).as_double();
    ASSERT_TRUE(d.has_value()) << c.text;
    EXPECT_EQ(*d, c.d) << c.text;
    EXPECT_EQ(std::signbit(*d), std::signbit(c.d)) << c.text;
  }
  EXPECT_FALSE(JsonValue::string("1").as_double().has_value());
}

TEST(JsonNumber, AsI64OnlyForIntegerLiteralsThatFit) {
  EXPECT_EQ(JsonValue::number_text("42").as_i64(), 42);
  EXPECT_EQ(JsonValue::number_text("-9223372036854775808").as_i64(), INT64_MIN);
  EXPECT_FALSE(JsonValue::number_text("9223372036854775808").as_i64().has_value());
  EXPECT_FALSE(JsonValue::number_text("1.0").as_i64().has_value());
  EXPECT_FALSE(JsonValue::number_text("1e3").as_i64().has_value());
  EXPECT_FALSE(JsonValue::boolean(true).as_i64().has_value());
}

// A number made from the first chars of a buffer is the number made from
// the text of those chars: the same text, written the same, equal values.
TEST(JsonNumber, FromCharsAsFromItsText) {
  const char buffer[] = "-1.23456789012e+20xyz";
  for (std::size_t length : {std::size_t(1), std::size_t(2), std::size_t(13), std::size_t(15), std::size_t(16),
                             std::size_t(18)}) {
    const JsonValue from_chars = JsonValue::number_text(buffer, length);
    const JsonValue from_text = JsonValue::number_text(std::string(buffer, length));
    EXPECT_TRUE(from_chars.is_number()) << length;
    EXPECT_EQ(from_chars.number_text(), std::string(buffer, length));
    EXPECT_EQ(from_chars, from_text) << length;
    EXPECT_EQ(json_write(from_chars), json_write(from_text)) << length;
  }
}

TEST(JsonValue, SetReplacesInPlaceOrAppends) {
  JsonValue o = JsonValue::object();
  o.set("a", JsonValue::integer(1));
  o.set("b", JsonValue::integer(2));
  o.set("a", JsonValue::string("x"));
  EXPECT_EQ(json_write(o), R"({"a":"x","b":2})");
}

TEST(JsonValue, EqualityComparesStructureAndNumberText) {
  EXPECT_EQ(parse_ok(R"({"a":[1,{"b":null}]})"), parse_ok(R"( { "a" : [ 1 , { "b" : null } ] } )"));
  EXPECT_NE(parse_ok(R"({"a":1,"b":2})"), parse_ok(R"({"b":2,"a":1})"));
  EXPECT_NE(parse_ok("[1]"), parse_ok("[1.0]"));
  EXPECT_NE(parse_ok("[1]"), parse_ok("[1,2]"));
  EXPECT_NE(parse_ok("[null]"), parse_ok("[false]"));
}

TEST(JsonValue, CopyIsDeep) {
  JsonValue a = parse_ok(R"({"k":[1,{"m":"s"}]})");
  JsonValue b = a;
  b.as_object()[0].second.as_array()[1].set("m", JsonValue::integer(7));
  EXPECT_EQ(json_write(a), R"({"k":[1,{"m":"s"}]})");
  EXPECT_EQ(json_write(b), R"({"k":[1,{"m":7}]})");
  b = a;
  EXPECT_EQ(a, b);
}

TEST(JsonValue, DeepValuesBuiltInCodeDoNotRecurse) {
  // Far deeper than any call stack would take with one frame per level.
  const std::size_t depth = 300'000;
  JsonValue v = nested_arrays(depth);
  const std::string text = json_write(v);
  EXPECT_EQ(text, std::string(depth, '[') + "null" + std::string(depth, ']'));
  JsonValue copy = v;
  EXPECT_EQ(copy, v);
  copy = JsonValue();  // the old tree is torn down here
  JsonObject o;
  o.emplace_back("k", std::move(v));
  JsonValue in_object = JsonValue::object(std::move(o));
  EXPECT_TRUE(in_object.is_object());
}

}  // namespace
}  // namespace qv
