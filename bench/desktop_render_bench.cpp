// The desktop's drawing costs: one figure of a worked example drawn into an
// image (fonts already set up), and the layout of every formula tree.
#include <benchmark/benchmark.h>

#include <string>
#include <variant>

#include "compute/figure_rendering.hpp"
#include "data/manifest.hpp"
#include "json/json.hpp"
#include "lib/engine_figures.hpp"
#include "math/formula_lines.hpp"
#include "math/math_layout.hpp"
#include "model/model.hpp"

namespace {

using namespace qv;

// The SVG of the first figure of the first worked example that draws one.
std::string first_figure_svg() {
  // The model pack is obtained through act::model_accessor. Its forms are the worked examples
  // searched here.
  const Pack& pack = act::model_accessor().pack;
  for (const JsonValue& form : pack.forms) {
    const JsonValue* key = form.find("key");
    const JsonValue* outcome = form.find("outcome");
    // Forms with no key, or with an outcome other than the string "SOLVED", are skipped.
    if (!key || !outcome || !outcome->is_string() || outcome->as_string() != "SOLVED") continue;
    JsonObject request;
    request.emplace_back("key", *key);
    // A form without inputs is sent an empty inputs object.
    request.emplace_back("inputs", form.find("inputs") ? *form.find("inputs") : JsonValue::object());
    // The request goes through JSON text and engine_figures, as any caller's would. An answer that
    // does not parse is skipped.
    auto parsed = json_parse(engine_figures(pack, json_write(JsonValue::object(std::move(request)))));
    if (!std::holds_alternative<JsonValue>(parsed)) continue;
    const JsonValue& figures = std::get<JsonValue>(parsed);
    if (!figures.is_array() || figures.as_array().empty()) continue;
    const JsonValue* svg = figures.as_array().front().find("svg");
    if (svg && svg->is_string()) return svg->as_string();
  }
  // No figure was found. BM_RenderFigure reports this as an error rather than timing nothing.
  return {};
}

void BM_RenderFigure(benchmark::State& state) {
  const std::string svg = first_figure_svg();
  if (svg.empty()) {
    state.SkipWithError("no worked example drew a figure");
    return;
  }
  // range(0) is the scale, and range(1), read as a flag, is the second argument of render_figure.
  const float scale = static_cast<float>(state.range(0));
  // This first call is outside the timed loop, so font set-up is not counted in the iterations.
  benchmark::DoNotOptimize(desk::render_figure(svg, false, scale));  // font set-up, once
  for (auto _ : state) {
    auto image = desk::render_figure(svg, state.range(1) != 0, scale);
    benchmark::DoNotOptimize(image);
  }
}
// Scales 1 and 2 are timed with the flag off, and scale 2 with it on.
BENCHMARK(BM_RenderFigure)->Args({1, 0})->Args({2, 0})->Args({2, 1})->Unit(benchmark::kMillisecond);

// Text metrics with the cost of a real text engine left out: the layout's
// own work is what is measured.
struct EvenText : desk::math::LaidOutText {
  // The width is fixed when the text is laid out.
  float w;
  explicit EvenText(float width) : w(width) {}
  float width() const override { return w; }
  // The baseline sits at 0.8 of the width. Text of zero width has no baseline.
  std::optional<float> first_baseline() const override { return w > 0 ? std::optional<float>(0.8f * w) : std::nullopt; }
};
struct EvenMetrics : desk::math::TextMetrics {
  std::shared_ptr<const desk::math::LaidOutText> lay_out(std::string_view text, std::string_view, float size,
                                                           std::uint32_t) const override {
    // The width is 0.55 of the size per byte of text. At size 10, "EPV" is 16.5 wide. The size is
    // counted in bytes, so a multi-byte symbol counts once per byte.
    return std::make_shared<EvenText>(0.55f * size * static_cast<float>(text.size()));
  }
};

// Formulas in the shapes the capability records use: rows with operators,
// fractions, scripts, sums and products, integrals, accents, delimiters,
// roots and a matrix.
constexpr const char* kFormulas[] = {
    R"J(["g", [["i", "A"], ["o", "="], ["i", "P"], ["^", ["d", "(", ")", ["g", [["n", "1"], ["o", "+"], ["i", "i"]]]], ["i", "t"]]]])J",
    R"J(["g", [["i", "k"], ["o", "="], ["f", ["g", [["r", "EPV"]]], ["g", [["r", "VHM"]]]], ["p", ","], ["s", 1.0], ["i", "Z"], ["o", "="], ["f", ["i", "n"], ["g", [["i", "n"], ["o", "+"], ["i", "k"]]]]]])J",
    R"J(["g", [["^_", ["a", "ddot", ["i", "a"]], ["r", "x"], ["r", "′"]], ["o", "="], ["L", "∑", ["g", [["i", "k"], ["o", "="], ["n", "0"]]], ["g", [["i", "n"], ["o", "−"], ["n", "1"]]]], ["^", ["i", "v"], ["i", "k"]], ["_", ["i", "p"], ["g", [["i", "k"], ["i", "x"]]]], ["s", 2.0], ["t", "for all"], ["s", 0.17], ["i", "x"]]])J",
    R"J(["g", [["_", ["a", "bar", ["i", "A"]], ["i", "x"]], ["o", "="], ["L", "∫", ["n", "0"], ["r", "∞"]], ["^", ["i", "e"], ["g", [["o", "−"], ["i", "δ"], ["i", "t"]]]], ["_", ["i", "p"], ["i", "x"]], ["s", 0.17], ["_", ["i", "μ"], ["g", [["i", "x"], ["o", "+"], ["i", "t"]]]], ["s", 0.17], ["r", "d"], ["i", "t"]]])J",
    R"J(["g", [["i", "σ"], ["o", "="], ["q", ["f", ["L", "∑", null, null], ["g", [["i", "n"], ["o", "−"], ["n", "1"]]]]], ["p", ","], ["s", 1.0], ["i", "P"], ["o", "="], ["m", [[["n", "1"], ["n", "0"]], [["i", "q"], ["i", "p"]]], "[", "]"], ["s", 1.0], ["L", "min", ["i", "x"], null], ["d", "(", ")", ["f", ["i", "a"], ["i", "b"], 0]]]])J",
};

void BM_LayoutFormulas(benchmark::State& state) {
  std::vector<JsonValue> trees;
  // The trees are parsed once, before timing. A formula that fails to parse makes std::get throw
  // instead of quietly timing fewer trees.
  for (const char* text : kFormulas) trees.push_back(std::get<JsonValue>(json_parse(text)));
  const EvenMetrics metrics;
  const desk::math::MathContext ctx{metrics, 0xffffffffu};
  for (auto _ : state) {
    for (const JsonValue& tree : trees) {
      // Each tree is laid out at range(0) points wide: once at 2000 and once at 300.
      auto lines = desk::math::layout_equation_lines(ctx, tree, static_cast<float>(state.range(0)));
      benchmark::DoNotOptimize(lines);
    }
  }
  // The label records how many formulas each iteration laid out and at what width.
  state.SetLabel(std::to_string(trees.size()) + " formulas, " + std::to_string(state.range(0)) + " points wide");
}
BENCHMARK(BM_LayoutFormulas)->Arg(2000)->Arg(300)->Unit(benchmark::kMicrosecond);

// Every equation and condition tree of the held manifest, as the capability
// pages lay them out.
void BM_LayoutManifestFormulas(benchmark::State& state) {
  // The manifest is loaded once, outside the timed loop.
  const desk::Manifest& manifest = desk::load_manifest(0);
  const EvenMetrics metrics;
  const desk::math::MathContext ctx{metrics, 0xffffffffu};
  std::size_t trees = 0;
  for (auto _ : state) {
    // The count is reset each iteration, so the label gives the trees of one pass, not of all
    // passes.
    trees = 0;
    for (const auto& [id, cap] : manifest.caps) {
      // Capabilities without an equation tree are skipped, and so are empty condition entries.
      if (cap.math) {
        benchmark::DoNotOptimize(desk::math::layout_equation_lines(ctx, *cap.math, 600.0f));
        ++trees;
      }
      for (const auto& condition : cap.cond_math) {
        if (!condition) continue;
        // Conditions are laid out at 300 points, half the equations' 600.
        benchmark::DoNotOptimize(desk::math::layout_condition(ctx, *condition, 300.0f));
        ++trees;
      }
    }
  }
  // The label shows how many trees one iteration covers, so times from manifests of different
  // sizes can be compared.
  state.SetLabel(std::to_string(trees) + " trees");
}
BENCHMARK(BM_LayoutManifestFormulas)->Unit(benchmark::kMicrosecond);

}  // namespace
