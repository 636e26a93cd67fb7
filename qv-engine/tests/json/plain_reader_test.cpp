#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "json/json.hpp"
#include "json/plain_reader.hpp"

namespace qv {
namespace {

// The quick reader either gives up or reads what the full reader reads.
void expect_same_as_full(std::string_view text) {
  const std::optional<JsonValue> plain = json_parse_plain(text);
  if (!plain) return;
  const auto full = json_parse_full(text);
  ASSERT_TRUE(std::holds_alternative<JsonValue>(full)) << "the full reader refuses what the quick one read: " << text;
  EXPECT_EQ(*plain, std::get<JsonValue>(full)) << text;
  EXPECT_EQ(json_write(*plain), json_write(std::get<JsonValue>(full))) << text;
}

const std::vector<std::string> kPlainDocuments = {
    R"({"key": "act_accumulated_value", "inputs": {"P": 134365.11, "i": 0.1696, "t": 38.2}, "target": null})",
    R"({"key":"act_chain_ladder_factors","inputs":{"T":[[1000,1250],[1100,0]]},"target":"f"})",
    R"({"key":"k","inputs":[["P","1000"],["i",-0.05e+2],["t",1E400]]})",
    R"( [ true , false , null , -0 , 0.5 , 12e-3 , "" , {} , [] ] )",
    "{\"a\":\t{\"b\":\r\n[1]}}",
    R"("text")",
    "-12.5E7",
};

TEST(PlainReader, ReadsPlainDocumentsAsTheFullReaderDoes) {
  for (const std::string& text : kPlainDocuments) {
    EXPECT_TRUE(json_parse_plain(text).has_value()) << text;
    expect_same_as_full(text);
  }
}

TEST(PlainReader, LeavesEverythingElseToTheFullReader) {
  const std::vector<std::string> others = {
      "",
      "   ",
      R"({"a":1,"a":2})",              // a repeated key
      R"({"a":"\u00e9"})",             // an escape
      "{\"a\":\"\xc3\xa9\"}",          // non-ASCII text
      R"({"a":01})",                   // a leading zero
      R"({"a":1.})",                   // a fraction without digits
      R"({"a":1e})",                   // an exponent without digits
      R"({"a":-})",
      R"({"a":1x})",
      R"({"a":tru})",
      R"({"a":1,})",                   // a trailing comma
      R"([1 2])",
      R"({"a" 1})",
      R"({"a":1} x)",
      std::string("{\"a\":1}\0", 8),  // text after a NUL byte
      std::string("\"a\0b\"", 5),
      "[[[[[[[[[[1]]]]]]]]]]",        // deeper than the quick reader goes
      "{\"a\":\"tab\there\"}",
      "{\"a\":\"del\x7f\"}",
  };
  for (const std::string& text : others) EXPECT_FALSE(json_parse_plain(text).has_value()) << text;
}

// Every truncation of the documents, and every one-byte change to a
// character that matters to a reader, read alike or left alone.
// Strings are scanned eight bytes at a time: a byte the quick reader leaves
// to the full one is found wherever it falls in a word, and an ordinary byte
// in the same place is read.
TEST(PlainReader, FindsEveryUnusualByteOfAStringWhereverItFalls) {
  const std::string unusual = {'\\', '\x1f', '\x00', '\n', '\x7f', '\x80', '\xc3', '\xff'};
  const std::string ordinary = {' ', '!', '#', '[', '~', 'a', '0', '\''};
  for (std::size_t at = 0; at < 20; ++at)
    for (std::size_t after = 0; after < 10; after += 3) {
      const std::string head(at, 'k'), tail(after, 'v');
      for (const char c : unusual) {
        const std::string text = "{\"" + head + c + tail + "\":1}";
        EXPECT_FALSE(json_parse_plain(text).has_value()) << at << " " << int(c);
      }
      for (const char c : ordinary) {
        const std::string key = head + c + tail;
        const std::optional<JsonValue> read = json_parse_plain("{\"" + key + "\":1}");
        ASSERT_TRUE(read.has_value()) << key;
        ASSERT_EQ(read->as_object().size(), 1u);
        EXPECT_EQ(read->as_object()[0].first, key);
      }
      // The closing quote ends the string wherever it falls.
      const std::optional<JsonValue> quoted = json_parse_plain("[\"" + head + "\",\"" + tail + "\"]");
      ASSERT_TRUE(quoted.has_value()) << at;
      EXPECT_EQ(quoted->as_array()[0].as_string(), head);
      EXPECT_EQ(quoted->as_array()[1].as_string(), tail);
    }
}

TEST(PlainReader, AgreesWithTheFullReaderOnDamagedDocuments) {
  const std::string bytes = std::string("{}[]\",: \t\n-+.0159eEtfnu\\x\x7f\x80") + std::string(1, '\0');
  for (const std::string& doc : kPlainDocuments) {
    for (std::size_t n = 0; n <= doc.size(); ++n) expect_same_as_full(doc.substr(0, n));
    for (std::size_t k = 0; k < doc.size(); ++k)
      for (char c : bytes) {
        std::string changed = doc;
        changed[k] = c;
        expect_same_as_full(changed);
      }
  }
}

}  // namespace
}  // namespace qv
