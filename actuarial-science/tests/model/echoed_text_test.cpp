// What a refusal echoes of the request: a number beyond the doubles as it
// was written, and a long text by its start and an ellipsis.
#include <gtest/gtest.h>

#include <string>

#include "json/json.hpp"
#include "lib/engine_compute.hpp"
#include "model/model.hpp"

namespace qv::act {
namespace {

// Runs the request through the compute entry on the shared model, parses the answer and returns
// its message; if the answer does not parse as JSON, std::get throws and the test fails there.
std::string message_of(const std::string& request) {
  const auto parsed = json_parse(engine_compute(model_accessor().pack, request));
  const JsonValue& answer = std::get<JsonValue>(parsed);
  return answer.find("message")->as_string();
}

// Splices p into the request raw, so p reaches the engine as a JSON number, or as a string when it
// carries its own quotes; i and t are fixed at valid values.
std::string accumulated(const std::string& p) {
  return R"({"key":"act_accumulated_value","inputs":{"P":)" + p + R"(,"i":0.05,"t":10},"target":null})";
}

// 1e400 and -1E+999 overflow a double; the message echoes the digits with their sign and letter
// case as written, and a list item is named by its list rather than as P=.
TEST(EchoedTextTest, NumbersBeyondTheDoublesShowAsWritten) {
  EXPECT_EQ(message_of(accumulated("1e400")), "P=1e400 is not a number.");
  EXPECT_EQ(message_of(accumulated("-1E+999")), "P=-1E+999 is not a number.");
  EXPECT_EQ(message_of(R"({"key":"act_present_value_cash_flows","inputs":)"
                       R"({"amounts":[1,1e400],"times":[1,2],"i":0.05},"target":null})"),
            "amounts: 1e400 is not a number.");
}

TEST(EchoedTextTest, LongTextsKeepTheirStartAndAnEllipsis) {
  // big is 100000 sevens and start is its first 60; the trailing x keeps each text from reading as
  // a number, while the echo of every case is those 60 characters and "...".
  const std::string big(100000, '7');
  const std::string start(60, '7');
  struct Case {
    std::string request;
    std::string message;
  };
  const Case cases[] = {
      {accumulated("\"" + big + "x\""), "P='" + start + "...' is not a number."},
      {R"({"key":")" + big + R"(","inputs":{},"target":null})", "unknown capability '" + start + "...'"},
      {R"({"key":"act_present_value_cash_flows","inputs":{"amounts":[")" + big + R"(x"],"times":[1],"i":0.05}})",
       "amounts: '" + start + "...' is not a number."},
  };
  for (const Case& c : cases) {
    const std::string message = message_of(c.request);
    EXPECT_EQ(message, c.message);
    // The bound holds however long the input was, here 100001 characters.
    EXPECT_LT(message.size(), 200u);
  }
  const std::string name(5000, 'n');
  // An unknown input name 5000 characters long is cut in the same way; starts_with is used because
  // the message goes on after the cut name.
  const std::string message = message_of(R"({"key":"act_accumulated_value","inputs":{")" + name + R"(":1}})");
  EXPECT_TRUE(message.starts_with("'" + std::string(60, 'n') + "...' is not an input of act_accumulated_value."))
      << message.substr(0, 200);
}

}  // namespace
}  // namespace qv::act
