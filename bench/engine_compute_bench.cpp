// What the engine costs over the bare formula: the accumulated value of 1000
// at 5% for 10 years solved on the shipped model, against the same two
// formulas in plain doubles. Each label shows the AV that path computed.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "engine/engine_solve.hpp"
#include "json/json.hpp"
#include "lib/engine_compute.hpp"
#include "model/model.hpp"

namespace {

using namespace qv;

constexpr const char* kRequest =
    R"({"key": "act_accumulated_value", "inputs": {"P": "1000", "i": "0.05", "t": "10"}})";

std::string av_label(const Answer& a) {
  return a.value ? "AV " + json_number_text(*a.value) : "no value: " + a.message;
}

// The engine's JSON entry: the request text in, the answer text out.
void BM_AccumulatedValueEngineCompute(benchmark::State& state) {
  const Pack& model = act::model_accessor().pack;
  for (auto _ : state) benchmark::DoNotOptimize(engine_compute(model, kRequest));
  const std::string answer = engine_compute(model, kRequest);
  const auto parsed = json_parse(answer);
  const JsonValue* value = std::get_if<JsonValue>(&parsed) ? std::get<JsonValue>(parsed).find("value") : nullptr;
  state.SetLabel(value && value->is_number() ? "AV " + value->number_text() : "no value: " + answer);
}
BENCHMARK(BM_AccumulatedValueEngineCompute);

// The solve alone, on inputs already read from a request: what
// engine_compute adds is the reading and writing of JSON.
void BM_AccumulatedValueEngineSolve(benchmark::State& state) {
  const Pack& model = act::model_accessor().pack;
  const std::vector<NamedInput> inputs = {
      {"P", InputValue::text("1000")}, {"i", InputValue::text("0.05")}, {"t", InputValue::text("10")}};
  for (auto _ : state) benchmark::DoNotOptimize(engine_solve(model, "act_accumulated_value", inputs, std::nullopt));
  state.SetLabel(av_label(engine_solve(model, "act_accumulated_value", inputs, std::nullopt)));
}
BENCHMARK(BM_AccumulatedValueEngineSolve);

// The formulas alone: AV = P (1+i)^t, PV = P / (1+i)^t.
void BM_AccumulatedValuePlainDoubles(benchmark::State& state) {
  double p = 1000.0, i = 0.05, t = 10.0, av = 0.0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(p);  // keeps the inputs from being folded
    benchmark::DoNotOptimize(i);
    benchmark::DoNotOptimize(t);
    const double factor = std::pow(1.0 + i, t);
    av = p * factor;
    double pv = p / factor;
    benchmark::DoNotOptimize(av);
    benchmark::DoNotOptimize(pv);
  }
  state.SetLabel("AV " + json_number_text(av));
}
BENCHMARK(BM_AccumulatedValuePlainDoubles);

}  // namespace
