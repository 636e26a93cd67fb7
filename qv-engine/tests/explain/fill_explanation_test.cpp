// Explanation templates: filled only when every placeholder fills, with
// malformed placeholders kept as text.
#include <gtest/gtest.h>

#include "test_support/engine_test_support.hpp"
#include "explain/fill_explanation.hpp"

namespace qv {
namespace {

// Parses a JSON literal through the engine's test support, so each table row can be written as
// inline JSON.
JsonValue J(std::string_view text) { return engine_test::parse_json(text); }

// In the cases below, {in:n} (null value), {in:w} (no value), {unit:x} (empty unit) and {unit:k}
// (unit "1") each leave the template unfilled, while p's "%" and y's "USD" follow the number after
// a space.
const JsonValue kValues = J(R"({
  "inputs": {"x": {"value": 0.05, "unit": ""}, "p": {"value": 5, "unit": "%"}, "n": {"value": null},
             "w": {"unit": "m"}, "k": {"value": 1, "unit": "1"}},
  "outputs": {"y": {"value": 1000.0, "unit": "USD"}, "b": {"value": true}, "big": {"value": 1234567.891}}
})");

// in reads only inputs and out only outputs, so {out:x} fails, while val and unit also reach the
// other section; one unfillable placeholder voids the whole result, and malformed placeholders or
// a doubled brace stay as text.
TEST(FillExplanation, Templates) {
  const struct {
    const char* templ;
    std::optional<std::string> filled;
  } cases[] = {
      {"no braces here", "no braces here"},
      {"{in:x}", "0.05"},
      {"{in:p}", "5 %"},
      {"{out:y}", "1000 USD"},
      {"{val:big}", "1.23457e+06"},
      {"{out:x}", std::nullopt},
      {"{val:x}", "0.05"},
      {"{unit:x}", std::nullopt},
      {"{unit:k}", std::nullopt},
      {"{unit:y}", "USD"},
      {"{in:n}", std::nullopt},
      {"{in:w}", std::nullopt},
      {"{} {in} {in:} {IN:x} {in:1x} {in:x y} {in:x", "{} {in} {in:} {IN:x} {in:1x} {in:x y} {in:x"},
      {"{{in:x}}", "{0.05}"},
      {"{out:b} and {out:missing} and {in:x}", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(fill_explanation(c.templ, kValues), c.filled) << c.templ;
  // An inputs section that is not an object fills nothing.
  EXPECT_EQ(fill_explanation("{in:x}", J("{\"inputs\": 3}")), std::nullopt);
}

// Booleans become yes, whole floats lose their fraction, -0 prints as 0, and an object with
// numeric re and im prints as a complex number; a null anywhere, even inside an array, yields no
// text.
TEST(ValueToText, EveryKindOfValue) {
  const struct {
    const char* json;
    std::optional<std::string> text;
  } cases[] = {
      {"true", "yes"},
      {"1000000000", "1000000000"},
      {"-0", "0"},
      {"1000.0", "1000"},
      {"\"\"", ""},
      {R"({"re": 1, "im": -2})", "1 - 2i"},
      {R"({"re": 1, "im": -0.0})", "1 - 0i"},
      {R"({"re": "1", "im": 2})", std::nullopt},
      {"[1, 2.5]", "[1, 2.5]"},
      {"[1, null]", std::nullopt},
      {R"({"a": 1, "b": "x"})", "{a: 1, b: x}"},
      {"null", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(value_to_text(J(c.json)), c.text) << c.json;
}

}  // namespace
}  // namespace qv
