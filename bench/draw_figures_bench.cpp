// The time to draw the figures of each worked example of the shipped model,
// from a fresh solve (no cached answer): the figure request's own cost, which
// the sampler keeps inside 250 ms. Each label names the example and how many
// figures it drew.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/request_values.hpp"
#include "figures/draw_figures.hpp"
#include "json/json.hpp"
#include "model/model.hpp"

namespace {

using namespace qv;

struct Example {
  std::string key;
  std::vector<NamedInput> inputs;
};

// The documented questions that the model answers, with their inputs.
std::vector<Example> worked_examples(const Pack& pack) {
  std::vector<Example> out;
  for (const JsonValue& form : pack.forms) {
    const JsonValue* key = form.find("key");
    const JsonValue* outcome = form.find("outcome");
    if (!key || !key->is_string() || !outcome || !outcome->is_string() || outcome->as_string() != "SOLVED") continue;
    bool built = false;
    for (const Procedure& p : pack.procedures) built |= p.key == key->as_string();
    if (!built) continue;
    JsonObject request;
    request.emplace_back("key", *key);
    request.emplace_back("inputs", form.find("inputs") ? *form.find("inputs") : JsonValue::object());
    SolveArguments args = request_to_arguments(JsonValue::object(std::move(request)));
    out.push_back({args.key, std::move(args.inputs)});
  }
  return out;
}

void BM_DrawFigures(benchmark::State& state) {
  const Pack& pack = act::model_accessor().pack;
  const std::vector<Example> examples = worked_examples(pack);
  const auto index = static_cast<std::size_t>(state.range(0));
  if (index >= examples.size()) {
    state.SkipWithError("no such worked example");
    return;
  }
  const Example& e = examples[index];
  std::size_t drawn = 0;
  for (auto _ : state) {
    const std::vector<figures::Figure> figures =
        figures::draw_figures(pack, e.key, e.inputs, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
    drawn = figures.size();
    benchmark::DoNotOptimize(figures.data());
  }
  state.SetLabel(e.key + " #" + std::to_string(index) + ": " + std::to_string(drawn) + " figures");
  if (drawn == 0) state.SkipWithError("the worked example drew no figure");
}
BENCHMARK(BM_DrawFigures)->DenseRange(0, 28)->Unit(benchmark::kMillisecond);

}  // namespace
