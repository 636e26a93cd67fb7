/*
 * Checks that json_display_text renders parsed JSON the way the runtime prints values. It covers
 * None, True and False, integer versus float text, the choice of quote for strings, and nested
 * containers. Number texts outside the double range keep their written form. Values nested too
 * deeply to print are shortened with an elision mark. The helper J turns each fixture text into a
 * JsonValue.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "coerce/json_display.hpp"

namespace qv {
namespace {

// A fixture that fails to parse is reported as a non-fatal failure. J then returns a default
// JsonValue, so the remaining cases in the loop still run.
JsonValue J(const std::string& text) {
  auto parsed = json_parse(text);
  if (auto* err = std::get_if<JsonParseError>(&parsed)) ADD_FAILURE() << "bad fixture " << text << ": " << err->message;
  auto* v = std::get_if<JsonValue>(&parsed);
  return v ? *v : JsonValue();
}

TEST(JsonDisplay, WritesValuesAsTheRuntimePrintsThem) {
  struct Case {
    const char* json;
    const char* text;
  };
  // A string holding only a single quote is shown in double quotes. A string holding both kinds of
  // quote keeps single quotes and escapes the single one. An integer one past the 64-bit range,
  // such as 9223372036854775808, is shown as the float 9.223372036854776e+18. The integer -0 shows
  // as 0, while the float -0.0 keeps its sign.
  const Case cases[] = {
      {"null", "None"},
      {"true", "True"},
      {"false", "False"},
      {"5", "5"},
      {"-0", "0"},
      {"5.0", "5.0"},
      {"-0.0", "-0.0"},
      {"1e3", "1000.0"},
      {"1E0", "1.0"},
      {"0.1", "0.1"},
      {"1e16", "1e+16"},
      {"1.5e-7", "1.5e-07"},
      {"9223372036854775807", "9223372036854775807"},
      {"-9223372036854775808", "-9223372036854775808"},
      {"9223372036854775808", "9.223372036854776e+18"},
      {"-9223372036854775809", "-9.223372036854776e+18"},
      {R"("abc")", "'abc'"},
      {R"("")", "''"},
      {R"("it's")", R"("it's")"},
      {R"("say \"hi\"")", R"('say "hi"')"},
      {R"("it's \"x\"")", R"('it\'s "x"')"},
      {R"("a\nb\\")", R"('a\nb\\')"},
      {R"([1, "a", null])", "[1, 'a', None]"},
      {R"({"a": [true]})", "{'a': [True]}"},
      {"[]", "[]"},
      {"{}", "{}"},
      {R"({"b": 1.5, "a": {"it's": [[], {}]}})", R"({'b': 1.5, 'a': {"it's": [[], {}]}})"},
  };
  for (const Case& c : cases) EXPECT_EQ(json_display_text(J(c.json)), c.text) << c.json;
}

TEST(JsonDisplay, NumberTextsBeyondTheDoubleRangeShowAsWritten) {
  // 1e400 overflows a double, so its text is shown exactly as written. 1e-400 underflows to zero,
  // so it shows as the float 0.0. The overflow rule also holds inside an array.
  for (const char* text : {"1e400", "-1e400", "123456789e999"}) EXPECT_EQ(json_display_text(J(text)), text) << text;
  EXPECT_EQ(json_display_text(J("1e-400")), "0.0");
  EXPECT_EQ(json_display_text(J("[1e400]")), "[1e400]");
}

TEST(JsonDisplay, DeepValuesBuiltInCodeAreElided) {
  JsonValue v = JsonValue::integer(1);
  // 2000 levels are built directly in code rather than parsed. The test checks only the outer
  // brackets and that an elision mark appears somewhere inside.
  for (int i = 0; i < 2000; ++i) {
    JsonArray wrapper;
    wrapper.push_back(std::move(v));
    v = JsonValue::array(std::move(wrapper));
  }
  std::string text = json_display_text(v);
  EXPECT_EQ(text.substr(0, 3), "[[[");
  EXPECT_NE(text.find("[...]"), std::string::npos);
  EXPECT_EQ(text.back(), ']');
}

}  // namespace
}  // namespace qv
