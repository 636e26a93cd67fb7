#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "engine/plain_request.hpp"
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
// that matters to a reader, read alike or left alone.
TEST(PlainRequest, AgreesWithTheJsonPathOnDamagedRequests) {
  const std::string bytes = std::string("{}[]\",: \t\n-+.0159eEtfnu\\x\x7f\x80") + std::string(1, '\0');
  for (const std::string& doc : kPlainRequests) {
    for (std::size_t n = 0; n <= doc.size(); ++n) expect_same_as_json_path(doc.substr(0, n));
    for (std::size_t k = 0; k < doc.size(); ++k)
      for (char c : bytes) {
        std::string changed = doc;
        changed[k] = c;
        expect_same_as_json_path(changed);
      }
  }
}

}  // namespace
}  // namespace qv
