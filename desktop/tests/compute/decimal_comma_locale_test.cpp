#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "compute/compute_capability.hpp"
#include "compute/svg_sanitize.hpp"
#include "json/json.hpp"
#include "lib/engine_figures.hpp"
#include "model/model.hpp"
#include "test_support/decimal_comma_locale.hpp"

namespace qv::desk {
namespace {

// The desktop reads the numbers of a form with a point whatever the
// process's locale.
using DesktopUnderDecimalComma = test_support::DecimalCommaLocale;

TEST_F(DesktopUnderDecimalComma, FormNumbersKeepTheirPoint) {
  const std::pair<const char*, const char*> cases[] = {
      {"0.05", "0.05"}, {"-1.5e-3", "-0.0015"}, {".5", "0.5"}, {"0,05", "\"0,05\""},
  };
  for (const auto& [text, json] : cases) EXPECT_EQ(json_write(typed_value(InputType::Number, text)), json) << text;
}

// The clipped path points the desktop writes itself.
TEST_F(DesktopUnderDecimalComma, ShortDecimalsKeepTheirPoint) {
  EXPECT_EQ(short_decimal(186.5306), "186.53");
  EXPECT_EQ(short_decimal(-12.5), "-12.5");
  EXPECT_EQ(short_decimal(4520), "4520");
}

struct DrawnFigure {
  std::string name;  // key/slug
  std::string svg;   // as the engine wrote it
  std::string sanitized;
};

// Every figure of every solved worked example, as the engine writes it and
// as the desktop hands it to the renderer. The drawing clock stands still, so
// that the samples depend on the work budget alone and not on how busy the
// machine is.
std::vector<DrawnFigure> worked_example_figures() {
  const Pack& pack = act::model_accessor().pack;
  figures::SamplerHooks still = figures::SamplerHooks::thread_defaults();
  still.now_us = [] { return std::uint64_t{0}; };
  std::vector<DrawnFigure> out;
  for (const JsonValue& form : pack.forms) {
    const JsonValue* key = form.find("key");
    const JsonValue* outcome = form.find("outcome");
    if (!key || !key->is_string() || !outcome || !outcome->is_string() || outcome->as_string() != "SOLVED") continue;
    JsonObject request;
    request.emplace_back("key", *key);
    request.emplace_back("inputs", form.find("inputs") ? *form.find("inputs") : JsonValue::object());
    request.emplace_back("target", JsonValue::null());
    auto parsed = json_parse(engine_figures(pack, json_write(JsonValue::object(std::move(request))), still));
    const JsonValue* array = std::get_if<JsonValue>(&parsed);
    if (!array || !array->is_array()) {
      out.push_back({key->as_string(), "unreadable figures", ""});
      continue;
    }
    for (const JsonValue& figure : array->as_array()) {
      const JsonValue* svg = figure.find("svg");
      const JsonValue* slug = figure.find("slug");
      DrawnFigure f{key->as_string() + "/" + (slug && slug->is_string() ? slug->as_string() : "?"), "", ""};
      if (svg && svg->is_string()) {
        f.svg = svg->as_string();
        f.sanitized = sanitize_svg(f.svg);
      }
      out.push_back(std::move(f));
    }
  }
  return out;
}

// The figures' coordinates are read back by the renderer, so a decimal comma
// in the process's locale must not reach them.
TEST_F(DesktopUnderDecimalComma, WorkedExampleFiguresAreTheCLocaleBytes) {
  const std::string comma_locale = std::setlocale(LC_ALL, nullptr);
  std::setlocale(LC_ALL, "C");
  const std::vector<DrawnFigure> plain = worked_example_figures();
  std::setlocale(LC_ALL, comma_locale.c_str());
  ASSERT_EQ(std::string(std::localeconv()->decimal_point), ",");
  const std::vector<DrawnFigure> comma = worked_example_figures();

  ASSERT_GT(plain.size(), 0u);
  ASSERT_EQ(comma.size(), plain.size());
  for (std::size_t k = 0; k < plain.size(); ++k) {
    ASSERT_EQ(comma[k].name, plain[k].name);
    EXPECT_FALSE(plain[k].svg.empty()) << plain[k].name;
    EXPECT_EQ(comma[k].svg, plain[k].svg) << plain[k].name;
    EXPECT_EQ(comma[k].sanitized, plain[k].sanitized) << plain[k].name;
  }
}

}  // namespace
}  // namespace qv::desk
