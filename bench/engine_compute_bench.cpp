// What the engine costs over the bare formula: the accumulated value of 1000
// at 5% for 10 years solved on the shipped model, against the same two
// formulas in plain doubles. Each label shows the AV that path computed.
// Then the JSON entry on procedures whose inputs are lists and matrices: a
// series of cash flows and a loss triangle, so that their path is seen too.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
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

// The answer's primary value, or its outcome and message.
std::string answer_label(const std::string& answer) {
  const auto parsed = json_parse(answer);
  if (!std::holds_alternative<JsonValue>(parsed)) return "not JSON: " + answer;
  const JsonValue& a = std::get<JsonValue>(parsed);
  const JsonValue* value = a.find("value");
  if (value && value->is_number()) return a.find("solved_for")->as_string() + " " + value->number_text();
  const JsonValue* values = a.find("values");
  if (values) return a.find("outcome")->as_string() + ", " + std::to_string(values->as_array().size()) + " outputs";
  return a.find("outcome")->as_string() + ": " + a.find("message")->as_string();
}

// A list of n cash flows: 100 at times 1..n, and i = 5%.
std::string cash_flows_request(std::int64_t n, bool as_text) {
  std::string amounts, times;
  for (std::int64_t t = 1; t <= n; ++t) {
    if (t > 1) {
      amounts += ',';
      times += ',';
    }
    amounts += std::to_string(100 + t);
    times += std::to_string(t);
  }
  if (as_text) return R"({"key":"act_present_value_cash_flows","inputs":{"amounts":")" + amounts + R"(","times":")" +
                      times + R"(","i":"0.05"},"target":null})";
  return R"({"key":"act_present_value_cash_flows","inputs":{"amounts":[)" + amounts + R"(],"times":[)" + times +
         R"(],"i":0.05},"target":null})";
}

// An n-by-n loss triangle of cumulative claims: row r has n - r known years.
std::string triangle_request(std::int64_t n) {
  std::string rows;
  for (std::int64_t r = 0; r < n; ++r) {
    rows += r ? ",[" : "[";
    for (std::int64_t c = 0; c < n; ++c) {
      const std::int64_t claims = c < n - r ? 1000 + 100 * r + 250 * c + 7 * r * c : 0;
      if (c) rows += ',';
      rows += std::to_string(claims);
    }
    rows += "]";
  }
  return R"({"key":"act_chain_ladder_factors","inputs":{"T":[)" + rows + R"(]},"target":null})";
}

void run_compute(benchmark::State& state, const std::string& request) {
  const Pack& model = act::model_accessor().pack;
  std::string out;
  for (auto _ : state) {
    out.clear();
    engine_compute(model, request, out);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetLabel(answer_label(engine_compute(model, request)));
}

void BM_CashFlowsJsonLists(benchmark::State& state) { run_compute(state, cash_flows_request(state.range(0), false)); }
BENCHMARK(BM_CashFlowsJsonLists)->Arg(10)->Arg(100);

void BM_CashFlowsTextLists(benchmark::State& state) { run_compute(state, cash_flows_request(state.range(0), true)); }
BENCHMARK(BM_CashFlowsTextLists)->Arg(10)->Arg(100);

void BM_LossTriangle(benchmark::State& state) { run_compute(state, triangle_request(state.range(0))); }
BENCHMARK(BM_LossTriangle)->Arg(5)->Arg(10);

}  // namespace
