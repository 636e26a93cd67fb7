// The desktop's drawing costs: one figure of a worked example drawn into an
// image (fonts already set up), and the layout of every formula tree.
#include <benchmark/benchmark.h>

#include <string>
#include <variant>

#include "compute/figure_rendering.hpp"
#include "json/json.hpp"
#include "lib/engine_figures.hpp"
#include "model/model.hpp"

namespace {

using namespace qv;

// The SVG of the first figure of the first worked example that draws one.
std::string first_figure_svg() {
  const Pack& pack = act::model_accessor().pack;
  for (const JsonValue& form : pack.forms) {
    const JsonValue* key = form.find("key");
    const JsonValue* outcome = form.find("outcome");
    if (!key || !outcome || !outcome->is_string() || outcome->as_string() != "SOLVED") continue;
    JsonObject request;
    request.emplace_back("key", *key);
    request.emplace_back("inputs", form.find("inputs") ? *form.find("inputs") : JsonValue::object());
    auto parsed = json_parse(engine_figures(pack, json_write(JsonValue::object(std::move(request)))));
    if (!std::holds_alternative<JsonValue>(parsed)) continue;
    const JsonValue& figures = std::get<JsonValue>(parsed);
    if (!figures.is_array() || figures.as_array().empty()) continue;
    const JsonValue* svg = figures.as_array().front().find("svg");
    if (svg && svg->is_string()) return svg->as_string();
  }
  return {};
}

void BM_RenderFigure(benchmark::State& state) {
  const std::string svg = first_figure_svg();
  if (svg.empty()) {
    state.SkipWithError("no worked example drew a figure");
    return;
  }
  const float scale = static_cast<float>(state.range(0));
  benchmark::DoNotOptimize(desktop::render_figure(svg, false, scale));  // font set-up, once
  for (auto _ : state) {
    auto image = desktop::render_figure(svg, state.range(1) != 0, scale);
    benchmark::DoNotOptimize(image);
  }
}
BENCHMARK(BM_RenderFigure)->Args({1, 0})->Args({2, 0})->Args({2, 1})->Unit(benchmark::kMillisecond);

}  // namespace
