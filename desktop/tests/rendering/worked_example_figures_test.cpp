// Every figure of every worked example of the shipped model draws to an
// image of the figure's size.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "compute/figure_rendering.hpp"
#include "json/json.hpp"
#include "lib/engine_figures.hpp"
#include "model/model.hpp"

namespace qv::desk {
namespace {

bool is_built(const Pack& pack, const std::string& key) {
  for (const Procedure& p : pack.procedures)
    if (p.key == key) return true;
  return false;
}

TEST(WorkedExampleFigures, EveryFigureDrawsAtTheFigureSize) {
  const Pack& pack = act::model_accessor().pack;
  std::size_t examples = 0, figures = 0;
  for (const JsonValue& form : pack.forms) {
    const JsonValue* key = form.find("key");
    const JsonValue* outcome = form.find("outcome");
    if (!key || !key->is_string() || !outcome || !outcome->is_string() || outcome->as_string() != "SOLVED") continue;
    if (!is_built(pack, key->as_string())) continue;
    JsonObject request;
    request.emplace_back("key", *key);
    request.emplace_back("inputs", form.find("inputs") ? *form.find("inputs") : JsonValue::object());
    request.emplace_back("target", JsonValue::null());
    const std::string text = engine_figures(pack, json_write(JsonValue::object(std::move(request))));
    auto parsed = json_parse(text);
    ASSERT_TRUE(std::holds_alternative<JsonValue>(parsed)) << key->as_string();
    const JsonValue& array = std::get<JsonValue>(parsed);
    ASSERT_TRUE(array.is_array());
    ++examples;
    for (const JsonValue& figure : array.as_array()) {
      const JsonValue* svg = figure.find("svg");
      const JsonValue* slug = figure.find("slug");
      ASSERT_TRUE(svg && svg->is_string());
      const std::string name = key->as_string() + "/" + (slug && slug->is_string() ? slug->as_string() : "?");
      const auto image = render_figure(svg->as_string(), figures % 2 == 1, 1.0f);
      ASSERT_TRUE(image) << name;
      EXPECT_EQ(image->width, 520u) << name;
      EXPECT_EQ(image->height, 340u) << name;
      ++figures;
    }
  }
  EXPECT_GT(examples, 0u);
  EXPECT_GT(figures, 0u);
  RecordProperty("figures", static_cast<int>(figures));
}

}  // namespace
}  // namespace qv::desk
