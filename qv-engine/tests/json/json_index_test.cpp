// The index reads what the full reader reads, into the same value, or leaves
// the text to it; and its nodes show the value as JsonValue does.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "json/direct_reader.hpp"
#include "json/json.hpp"
#include "json/json_index.hpp"

namespace qv {
namespace {

// The direct reader either gives up or reads what the full reader reads.
void expect_direct_as_full(std::string_view text) {
  const std::optional<JsonValue> direct = json_parse_direct(text);
  if (!direct) return;
  const auto full = json_parse_full(text);
  ASSERT_TRUE(std::holds_alternative<JsonValue>(full)) << "the full reader refuses what the index read: " << text;
  EXPECT_EQ(*direct, std::get<JsonValue>(full)) << text;
  EXPECT_EQ(json_write(*direct), json_write(std::get<JsonValue>(full))) << text;
}

const std::vector<std::string> kIndexedDocuments = {
    // Laid out as the model data is, keys in order.
    "{\n \"forms\": [\n  {\n   \"inputs\": {\n    \"P\": 1000.0,\n    \"i\": 0.05\n   },\n   \"q\": \"P = 1000\"\n  }\n ],\n"
    " \"kinds\": {},\n \"relations\": []\n}\n",
    // Keys out of order, repeated nowhere; empty containers; every literal.
    R"({"z": [], "a": {}, "m": [true, false, null, {"y": 1, "b": [2, [3, []]]}]})",
    // Escapes of every kind, in values and in keys of objects of several members.
    R"({"a\"b\\c\/d\n\t\b\f\r": "\u00e9\u20AC", "\u0061": "\ud83d\ude00", "b": "\u0000x", "": "\/"})",
    // UTF-8 of two, three and four bytes at the edges of their ranges, and DEL.
    "[\"\xc2\x80\xdf\xbf\", \"\xe0\xa0\x80\xed\x9f\xbf\xee\x80\x80\xef\xbf\xbf\", \"\xf0\x90\x80\x80\xf4\x8f\xbf\xbf\", \"\x7f\"]",
    // Strings long enough to be scanned sixteen bytes at a time, with the stop at each place.
    R"(["0123456789abcdef", "0123456789abcdef0", "0123456789abcde\"", "0123456789abcd\u00e9f", "x\\0123456789abcdef\n"])",
    // Numbers as written, beyond the double range too.
    "[0, -0, 1.5, -1.50, 1e2, 1E+2, 2e-3, 123456789012345678901234567890, 1e400, -1e-400, 0.1000000000000000000001]",
    // Blanks of every kind, and long runs of them.
    " \t\r\n[1,\r\n\t2 ,                                          3]\n\n\n                                   ",
    // Top-level scalars.
    R"("text")",
    "-12.5E7",
    "null",
};

TEST(JsonIndex, ReadsDocumentsAsTheFullReaderDoes) {
  for (const std::string& text : kIndexedDocuments) {
    EXPECT_TRUE(JsonIndex::read(text).has_value()) << text;
    expect_direct_as_full(text);
  }
}

TEST(JsonIndex, LeavesToTheFullReaderWhatItDoesNotRead) {
  const std::vector<std::string> others = {
      "",
      "   ",
      R"({"a": 1, "b": 2, "a": 3})",      // a repeated key
      R"({"a": 1, "\u0061": 2})",         // the same key, once escaped
      R"(["\udc00"])",                    // a lone low surrogate
      R"(["\ud83d"])",                    // a lone high surrogate
      R"(["\ud83d\u0041"])",              // a high surrogate before no low one
      R"(["\x"])",                        // an unknown escape
      R"(["\u12G4"])",
      "[\"\xc0\xaf\"]",                   // an overlong form
      "[\"\xe0\x9f\xbf\"]",
      "[\"\xed\xa0\x80\"]",               // an encoded surrogate
      "[\"\xf4\x90\x80\x80\"]",           // beyond U+10FFFF
      "[\"\xf5\x80\x80\x80\"]",
      "[\"\xc3\"]",                       // a character cut off
      "[\"\x80\"]",                       // a stray continuation byte
      "[\"tab\there\"]",                  // a control character
      std::string("[\"a\0b\"]", 7),
      std::string("{\"a\":1}\0", 8),      // text after a NUL byte
      R"({"a":01})", R"({"a":1.})", R"({"a":1e})", R"({"a":-})", R"({"a":.5})", R"({"a":+1})",
      R"({"a":tru})", R"({"a":1,})", R"([1,])", R"([1 2])", R"({"a" 1})", R"({a:1})", R"({"a":1} x)",
      "[", "]", "{", "\"open",
  };
  for (const std::string& text : others) EXPECT_FALSE(JsonIndex::read(text).has_value()) << text;
}

TEST(JsonIndex, DepthLimit) {
  const std::string deepest = std::string(kJsonMaxDepth, '[') + std::string(kJsonMaxDepth, ']');
  EXPECT_TRUE(JsonIndex::read(deepest).has_value());
  expect_direct_as_full(deepest);
  const std::string too_deep = std::string(kJsonMaxDepth + 1, '[') + std::string(kJsonMaxDepth + 1, ']');
  EXPECT_FALSE(JsonIndex::read(too_deep).has_value());
  EXPECT_FALSE(JsonIndex::read(std::string(1'000'000, '[')).has_value());
}

// Every truncation of the documents, and every one-byte change to a
// character that matters to a reader, read alike or left alone.
TEST(JsonIndex, AgreesWithTheFullReaderOnDamagedDocuments) {
  const std::string bytes = std::string("{}[]\",: \t\n-+.0159eEtfnu\\x\x7f\x80\xc3\xed\xf4") + std::string(1, '\0');
  for (const std::string& doc : kIndexedDocuments) {
    for (std::size_t n = 0; n <= doc.size(); ++n) expect_direct_as_full(doc.substr(0, n));
    for (std::size_t k = 0; k < doc.size(); ++k)
      for (char c : bytes) {
        std::string changed = doc;
        changed[k] = c;
        expect_direct_as_full(changed);
      }
  }
}

TEST(JsonParse, ReadsRepeatedKeysThroughTheFullReader) {
  const auto r = json_parse(R"({"a": 1, "b": 2, "\u0061": {"x": 3}})");
  ASSERT_TRUE(std::holds_alternative<JsonValue>(r));
  EXPECT_EQ(json_write(std::get<JsonValue>(r)), R"({"a":{"x":3},"b":2})");
}

TEST(JsonNode, ShowsTheValue) {
  const std::string text =
      R"({"s": "a\u00e9", "n": -1.50, "i": 42, "t": true, "f": false, "z": null,
          "l": [1, [2], {"k": 3}], "o": {"p\u0071": "r", "b": []}, "e": {}})";
  const std::optional<JsonIndex> index = JsonIndex::read(text);
  ASSERT_TRUE(index.has_value());
  const JsonNode root = index->root();
  ASSERT_TRUE(root.is_object());
  EXPECT_EQ(root.size(), 9u);

  EXPECT_EQ(root.find("s").as_string(), "a\xc3\xa9");
  EXPECT_TRUE(root.find("s").string_equals("a\xc3\xa9"));
  EXPECT_EQ(root.find("n").number_text(), "-1.50");
  EXPECT_EQ(root.find("n").as_double(), -1.5);
  EXPECT_EQ(root.find("n").as_i64(), std::nullopt);
  EXPECT_EQ(root.find("i").as_i64(), 42);
  EXPECT_TRUE(root.find("t").as_bool());
  EXPECT_FALSE(root.find("f").as_bool());
  EXPECT_TRUE(root.find("z").is_null());
  EXPECT_FALSE(root.find("z").missing());

  // A missing member, or a member of what is no object, reads as null.
  const JsonNode missing = root.find("nothing");
  EXPECT_TRUE(missing.missing());
  EXPECT_TRUE(missing.is_null());
  EXPECT_TRUE(root.find("s").find("s").missing());
  EXPECT_EQ(missing.value(), JsonValue());
  EXPECT_EQ(missing.size(), 0u);

  // Elements and members step over nested values.
  std::vector<std::string> written;
  for (const JsonNode e : root.find("l").elements()) written.push_back(json_write(e.value()));
  EXPECT_EQ(written, (std::vector<std::string>{"1", "[2]", R"({"k":3})"}));
  std::vector<std::string> keys;
  for (const JsonNode::Member m : root.find("o").members()) keys.push_back(m.key.as_string());
  EXPECT_EQ(keys, (std::vector<std::string>{"pq", "b"}));
  EXPECT_EQ(root.find("o").find("pq").as_string(), "r");  // an escaped key
  EXPECT_TRUE(root.find("e").members().begin() == std::default_sentinel);
  EXPECT_TRUE(root.find("s").elements().begin() == std::default_sentinel);

  // The whole value, built from the index, is the one json_parse reads.
  const auto full = json_parse_full(text);
  ASSERT_TRUE(std::holds_alternative<JsonValue>(full));
  EXPECT_EQ(root.value(), std::get<JsonValue>(full));
  EXPECT_EQ(root.find("o").value(), *std::get<JsonValue>(full).find("o"));
}

}  // namespace
}  // namespace qv
