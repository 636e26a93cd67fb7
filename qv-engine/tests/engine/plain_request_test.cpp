#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "engine/plain_request.hpp"
#include "engine/request_number.hpp"
#include "engine/request_values.hpp"
#include "json/json.hpp"

namespace qv {
namespace {

// The request reader either gives up or reads what the JSON path reads: the
// same arguments and the same cache key. One PlainRequest serves every
// document, as it does in the compute entry, so that storage left from an
// earlier request must not show through.
PlainRequest g_request;

void expect_same_as_json_path(const std::string& text) {
  if (!read_plain_request(text, g_request)) return;
  auto parsed = json_parse(text);
  ASSERT_TRUE(std::holds_alternative<JsonValue>(parsed)) << "the JSON reader refuses what was read: " << text;
  JsonValue& request = std::get<JsonValue>(parsed);
  std::string key;
  const bool has_key = write_request_cache_key(key, request);
  const SolveArguments args = take_request_arguments(request);
  EXPECT_EQ(g_request.args.key, args.key) << text;
  EXPECT_EQ(g_request.args.inputs, args.inputs) << text;
  EXPECT_EQ(g_request.args.target, args.target) << text;
  ASSERT_TRUE(has_key) << text;
  EXPECT_EQ(g_request.cache_key, key) << text;
}

// After a request, the next one reads as it reads on a reader that saw
// nothing before: the last request's shape changes nothing but the speed.
void expect_same_after(const std::string& before, const std::string& text) {
  PlainRequest shaped, fresh;
  ASSERT_TRUE(read_plain_request(before, shaped)) << before;
  const bool read = read_plain_request(text, shaped);
  ASSERT_EQ(read, read_plain_request(text, fresh)) << before << " then " << text;
  if (!read) return;
  EXPECT_EQ(shaped.args.key, fresh.args.key) << text;
  EXPECT_EQ(shaped.args.inputs, fresh.args.inputs) << text;
  EXPECT_EQ(shaped.args.target, fresh.args.target) << text;
  EXPECT_EQ(shaped.cache_key, fresh.cache_key) << text;
}

const std::vector<std::string> kPlainRequests = {
    R"({"key": "act_accumulated_value", "inputs": {"P": 134365.11, "i": 0.1696, "t": 38.2}, "target": null})",
    R"({"key":"act_accumulated_value","inputs":{"P":"1000","i":"5%","t":"10 years"},"target":"AV"})",
    " {\t\"target\" :\"x\",\r\n\"inputs\":{ } , \"key\" : \"k\" } ",
    R"({"inputs":{"n":12,"big":123456789012345678901234,"neg":-0,"e":-1.5E-3,"f":0.1e+2}})",
    R"({"key":"act_perpetuity"})",
    R"({})",
    R"({"key":"","inputs":{"a b":"  spaced  text ","":1}})",
};

TEST(PlainRequest, ReadsUsualRequestsAsTheJsonPathDoes) {
  for (const std::string& text : kPlainRequests) {
    EXPECT_TRUE(read_plain_request(text, g_request)) << text;
    expect_same_as_json_path(text);
  }
}

TEST(PlainRequest, LeavesEverythingElseToTheJsonPath) {
  const std::vector<std::string> others = {
      "",
      R"([])",
      R"("key")",
      R"({"key":"a","key":"b"})",                       // a repeated member
      R"({"key":"k","inputs":{"P":1,"P":2}})",          // a repeated input
      R"({"key":"k","extra":1})",                       // a member the solver does not read
      R"({"key":1})",                                   // a key that is not a string
      R"({"key":"k","target":7})",
      R"({"key":"k","inputs":[["P",1]]})",              // inputs as pairs
      R"({"key":"k","inputs":{"T":[[1,2],[3]]}})",      // a list input
      R"({"key":"k","inputs":{"b":true,"n":null}})",
      R"({"key":"k","inputs":{"P":1e400}})",            // beyond the doubles
      R"({"key":"k","inputs":{"P":1e-400}})",           // below them
      R"({"key":"k","inputs":{"P":"\u0031"}})",         // an escape
      "{\"key\":\"k\",\"inputs\":{\"P\":\"\xc3\xa9\"}}",  // non-ASCII text
      R"({"key":"k","inputs":{"P":01}})",
      R"({"key":"k","inputs":{"P":+1}})",
      R"({"key":"k","inputs":{"P":1.}})",
      R"({"key":"k","inputs":{"P":1}} x)",
      R"({"key":"k","inputs":{"P":1},})",
      R"({"key":"k" "inputs":{}})",
      R"({"key":"k","target":nul})",
      std::string("{\"key\":\"k\"}\0", 12),
      "{\"key\":\"tab\there\"}",
      "{\"key\":\"del\x7f\"}",
      // Control characters near the blanks are no blanks.
      "{\v\"key\":\"k\"}",
      "{\"key\":\f\"k\"}",
      "{\"key\":\"k\"\x1f}",
      "{\"key\":\"k\"}\x0b",
      std::string("{\"key\":\0\"k\"}", 12),
      "\x01{}",
  };
  for (const std::string& text : others) EXPECT_FALSE(read_plain_request(text, g_request)) << text;
}

TEST(PlainRequest, LeavesLongRequestsToTheJsonPath) {
  std::string many = R"({"key":"k","inputs":{)";
  for (int k = 0; k < 33; ++k) many += (k ? ",\"x" : "\"x") + std::to_string(k) + "\":1";
  many += "}}";
  EXPECT_FALSE(read_plain_request(many, g_request));
  const std::string huge = R"({"key":")" + std::string(1 << 16, 'k') + R"("})";
  EXPECT_FALSE(read_plain_request(huge, g_request));
}

// Every truncation of the requests, and every one-byte change to a character
// that matters to a reader, read alike or left alone, on a fresh reader and
// on one that has just read the request unchanged.
TEST(PlainRequest, AgreesWithTheJsonPathOnDamagedRequests) {
  const std::string bytes = std::string("{}[]\",: \t\n-+.0159eEtfnu\\x\x7f\x80") + std::string(1, '\0');
  for (const std::string& doc : kPlainRequests) {
    for (std::size_t n = 0; n <= doc.size(); ++n) {
      expect_same_as_json_path(doc.substr(0, n));
      expect_same_after(doc, doc.substr(0, n));
    }
    for (std::size_t k = 0; k < doc.size(); ++k)
      for (char c : bytes) {
        std::string changed = doc;
        changed[k] = c;
        expect_same_as_json_path(changed);
        expect_same_after(doc, changed);
      }
  }
}

TEST(PlainRequest, ReadsTheNextRequestAsAFreshReaderDoes) {
  const std::string usual =
      R"({"key": "act_accumulated_value", "inputs": {"P": 134365.11, "i": 0.1696, "t": 38.2}, "target": null})";
  auto with = [&](std::string p, std::string i, std::string t) {
    return R"({"key": "act_accumulated_value", "inputs": {"P": )" + p + R"(, "i": )" + i + R"(, "t": )" + t +
           R"(}, "target": null})";
  };
  struct Case {
    std::string text;
    bool by_shape;  // read by comparing with the last request
  };
  const std::vector<Case> cases = {
      {usual, true},
      {with("1", "0.05", "10"), true},
      {with("-0", "-0.0", "0"), true},
      {with("1E+2", "0.1e+2", "2.5E-3"), true},
      {with("123456789012345678901234", "9223372036854775808", "-9223372036854775808"), true},
      {with("5e-324", "1.7976931348623157e308", "1.0"), true},
      {with("2.50", "0.0000001", "100e-2"), true},
      {with("1e400", "0.05", "10"), false},  // beyond the doubles
      {with("01", "0.05", "10"), false},
      {with("1.", "0.05", "10"), false},
      {with("-", "0.05", "10"), false},
      {with("+1", "0.05", "10"), false},
      {with("1 2", "0.05", "10"), false},
      {with("\"1\"", "0.05", "10"), false},  // a text where a number was
      {with("[[1,2],[3]]", "0.05", "10"), false},
      {with("{\"a\":1}", "0.05", "10"), false},
      {with("null", "0.05", "10"), false},
      {with("1", "0.05", "10") + " ", false},  // blanks elsewhere
      {R"({"key":"act_accumulated_value","inputs":{"P":1,"i":0.05,"t":10},"target":null})", false},
      {R"({"key": "act\u005faccumulated_value", "inputs": {"P": 1, "i": 0.05, "t": 10}, "target": null})", false},
      {R"({"key": "act_accumulated_valu\u00e9", "inputs": {"P": 1, "i": 0.05, "t": 10}, "target": null})", false},
      {"{\"key\": \"act_accumulated_value\", \"inputs\": {\"\xc3\xa9\": 1, \"i\": 0.05, \"t\": 10}, \"target\": null}",
       false},
      {R"({"key": "act_accumulated_value", "inputs": {"P": 1, "P": 0.05, "t": 10}, "target": null})", false},
      {R"({"key": "act_accumulated_value", "inputs": {"P": 1, "i": 0.05}, "target": null})", false},
      {R"({"key": "act_accumulated_value", "inputs": {"P": 1, "i": 0.05, "t": 10, "x": 1}, "target": null})", false},
      {R"({"key": "act_accumulated_value", "inputs": {"P": 1, "i": 0.05, "t": 10}, "target": "AV"})", false},
      {R"({"key": "act_accumulated_value", "inputs": {"P": 1, "i": 0.05, "t": 10}})", false},
      {R"({"key": "act_accumulated_value", "inputs": {"P": 1, "i": 0.05, "t": 10}, "target": null, "x": 1})", false},
      {R"({"key": "act_accumulated_value", "inputs": {"P": 1, "i": 0.05, "t": 10}, "target": null}})", false},
      {R"({"key": "act_accumulated_value", "inputs": {"P": 1, "i": 0.05, "t": 10}, "target": null)", false},
      {"", false},
  };
  for (const Case& c : cases) {
    PlainRequest request;
    ASSERT_TRUE(read_plain_request(usual, request));
    EXPECT_EQ(request.shape.read(c.text, request.args, request.cache_key), c.by_shape) << c.text;
    expect_same_after(usual, c.text);
    expect_same_as_json_path(c.text);
  }
  // A text input is part of the shape; so is every blank.
  const std::string texts = R"({ "key":"k", "inputs":{"a":"5%",  "b":-1.5e3 } })";
  expect_same_after(texts, R"({ "key":"k", "inputs":{"a":"5%",  "b":7 } })");
  expect_same_after(texts, R"({ "key":"k", "inputs":{"a":"6%",  "b":7 } })");
  expect_same_after(texts, R"({ "key":"k", "inputs":{"a":"5%", "b":7 } })");
}

// A number's text reads to the same value, bit for bit, as the JSON path
// reads it, and the digits noted for the writer are the ones it would find.
// Nothing read leaves the request to the JSON path.
void expect_number_as_json_path(const std::string& text) {
  const std::optional<InputValue> quick = number_input_value(text);
  if (!quick) return;
  const InputValue full = json_to_input_value(JsonValue::number_text(text));
  ASSERT_EQ(quick->tag(), full.tag()) << text;
  if (full.is_int()) {
    EXPECT_EQ(quick->as_int(), full.as_int()) << text;
    return;
  }
  EXPECT_EQ(std::bit_cast<std::uint64_t>(quick->as_float()), std::bit_cast<std::uint64_t>(full.as_float())) << text;
  const std::string noted = json_number_text(quick->as_float());
  for (int k = 1; k <= 8; ++k) json_number_text(k * 1e-300);  // pushes the noted text out
  EXPECT_EQ(noted, json_number_text(quick->as_float())) << text;
}

TEST(PlainRequest, ReadsNumbersAsTheJsonPathDoes) {
  std::vector<std::string> texts = {
      "0", "-0", "0.0", "-0.0", "1", "12", "-7", "9223372036854775807", "9223372036854775808", "1.5", "-1.5",
      "0.1", "0.3", "0.000001", "1e-7", "1E22", "1e23", "1e-22", "1e-23", "123456789012345", "123456789012345.0",
      "1234567890123456.0", "0.1234567890123456", "12345678901234.5", "1.00000000000000000001", "4.35", "1e0",
      "2.5e+3", "2.5E-3", "0e5", "-0e-5", "100e-2", "1e400", "-1e400", "1e-400", "1e00001", "5e-324",
      "1.7976931348623157e308", "2.2250738585072014e-308", "0.0000000000000000000001", "1000000000000000000000.5",
  };
  std::mt19937_64 rng(20);
  std::uniform_int_distribution<std::int64_t> mantissa(0, 999999999999999999);
  std::uniform_int_distribution<int> places(0, 20), exponent(-30, 30), length(1, 18);
  for (int k = 0; k < 20000; ++k) {
    std::string digits = std::to_string(mantissa(rng)).substr(0, std::size_t(length(rng)));
    const int point = places(rng) % int(digits.size() + 1);
    std::string text = digits.substr(0, digits.size() - std::size_t(point));
    while (text.size() > 1 && text[0] == '0') text.erase(0, 1);  // JSON has no leading zeros
    if (text.empty()) text = "0";
    if (point > 0) text += "." + digits.substr(digits.size() - std::size_t(point));
    if (k % 3 == 0) text += "e" + std::to_string(exponent(rng));
    if (k % 2 == 0) text = "-" + text;
    texts.push_back(text);
  }
  for (const std::string& text : texts) expect_number_as_json_path(text);
}

// The writer's text of a double as it works it out itself: on a fresh
// thread, whose recent number texts hold nothing noted.
std::string text_written_afresh(double d) {
  std::string text;
  std::thread([&] { text = json_number_text(d); }).join();
  return text;
}

bool same_number_value(const InputValue& a, const InputValue& b) {
  if (a.tag() != b.tag()) return false;
  if (a.is_float()) return std::bit_cast<std::uint64_t>(a.as_float()) == std::bit_cast<std::uint64_t>(b.as_float());
  return a == b;
}

// The one-pass reading of a number followed by `stop` reads what the
// general reading reads, stops where it stops, and leaves the writer the
// text it would write itself. Each starts from the same earlier value.
void expect_usual_as_general(const std::string& number, char stop, const InputValue& before) {
  const std::string text = number + stop;
  const char* const end = text.data() + text.size();
  const char* general_at = text.data();
  InputValue general = before;
  const bool general_read = read_request_number(general_at, end, general);
  const char* usual_at = text.data();
  InputValue usual = before;
  const bool usual_read = read_usual_request_number(usual_at, end, usual);
  ASSERT_EQ(usual_read, general_read) << number;
  if (!general_read) return;
  EXPECT_EQ(usual_at, general_at) << number;
  EXPECT_TRUE(same_number_value(usual, general)) << number;
  // A decimal read is noted for the writer, which then writes it as read.
  if (usual.is_float() && usual_at == end - 1 && json_number_text(usual.as_float()) == number) {
    EXPECT_EQ(text_written_afresh(usual.as_float()), number) << "noted wrongly: " << number;
  }
}

TEST(RequestNumber, ReadsTheUsualNumbersInOnePassAsTheGeneralReading) {
  const std::vector<std::string> texts = {
      // whole numbers, to 18 digits and beyond
      "0", "-0", "7", "-7", "1000", "999999999999999999", "-999999999999999999", "1000000000000000000",
      "9223372036854775807", "-9223372036854775808", "9223372036854775808", "123456789012345678901234",
      // the usual decimals
      "134365.11", "0.1696", "38.2", "-38.2", "0.0", "-0.0", "1.5", "0.1", "0.3", "4.35",
      // leading zeros after the point: four are read in one pass, five are not
      "0.00001", "0.0001234", "0.00001234", "0.000001", "0.000001234",
      // needless zeros, exponents, many digits
      "2.50", "0.00", "1.0", "10.0", "1e5", "1E5", "1.5e-3", "0e5", "-0.0e1", "1e400", "-1e400",
      "123456789012345", "123456789012345.0", "12345678901234.5", "1234567890123456.0", "12345678901234567.5",
      "0.123456789012345", "0.1234567890123456", "0.000012345678901234", "0.0000123456789012345",
      "9007199254740993.0", "999999999999999.9", "1.00000000000000000001", "1000000000000000000000.5",
      // not numbers, or numbers that stop early
      "", "-", "+1", ".5", "1.", "-.5", "01", "00.5", "1.e5", "1e", "1e+", "--1", "x",
  };
  const std::vector<InputValue> befores = {InputValue::flt(2.5), InputValue::integer(3), InputValue::text("kept")};
  for (const std::string& text : texts)
    for (const char stop : {',', '}', ' '})
      for (const InputValue& before : befores) expect_usual_as_general(text, stop, before);

  std::mt19937_64 rng(8);
  std::uniform_int_distribution<std::int64_t> mantissa(0, 999999999999999999);
  std::uniform_int_distribution<int> places(0, 20), length(1, 18), zeros(0, 6);
  for (int k = 0; k < 20000; ++k) {
    std::string digits = std::to_string(mantissa(rng)).substr(0, std::size_t(length(rng)));
    const int point = places(rng) % int(digits.size() + 1);
    std::string text = digits.substr(0, digits.size() - std::size_t(point));
    while (text.size() > 1 && text[0] == '0') text.erase(0, 1);
    if (text.empty()) text = "0";
    if (point > 0) text += "." + digits.substr(digits.size() - std::size_t(point));
    if (k % 5 == 0) text = "0." + std::string(std::size_t(zeros(rng)), '0') + digits;
    if (k % 2 == 0) text = "-" + text;
    expect_usual_as_general(text, ',', befores[std::size_t(k) % befores.size()]);
  }
}

}  // namespace
}  // namespace qv
