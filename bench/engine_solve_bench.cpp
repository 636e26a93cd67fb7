// The solver's own cost per request: reading inputs, checks and building
// the answer, around a native entry that does almost nothing.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <variant>
#include <vector>

#include "engine/answer_json.hpp"
#include "engine/engine_solve.hpp"
#include "engine/request_values.hpp"
#include "pack/load_pack.hpp"

namespace {

using namespace qv;

// One procedure, loaded by load_pack in bench_pack, whose inputs take in turn a number, an
// integer, an optional length kind with unit "m" and an optional choice, so that each benchmark
// below reaches a different way of reading an input. Its one condition is given both as text and
// as a tree: i plus 1, with op ">".
constexpr const char* kDocument = R"json({
  "kinds": {"length": {"dim": ["0", "1"], "unit": "m"}},
  "relations": [],
  "procedures": [{
    "key": "bench_value", "name": "Accumulated value", "method": "AV = P(1+i)^t", "primary": "AV",
    "native": true, "assumptions": ["0 < i < 1"], "structured_example": "solve('bench_value', P=1, i=0, t=1)",
    "inputs": [
      {"symbol": "P", "kind": "number", "meaning": "principal"},
      {"symbol": "i", "kind": "number", "meaning": "rate"},
      {"symbol": "t", "kind": "integer", "meaning": "years"},
      {"symbol": "d", "kind": "length", "meaning": "a length", "required": false},
      {"symbol": "mode", "kind": "number", "type": "choice", "choices": ["udd", "constant_force"],
       "required": false}
    ],
    "outputs": [{"symbol": "AV", "kind": "number", "meaning": "accumulated value"}],
    "conditions": [{"text": "i > -1", "diff": {"+": [{"s": "i"}, {"n": 1}]}, "op": ">"}]
  }]
})json";

// The key is ignored and P is read as a double, so P = 1000 gives AV 1050; args.at throws if P is
// absent and std::get throws if it is not held as a double.
NativeOutcome bench_native(std::string_view, const NativeArgs& args) {
  const double p = std::get<double>(args.at("P").data);
  return NativeOutcome::done({{"AV", JsonValue::number(p * 1.05)}}, 0.0);
}

// The pack is built once, on the first call, so its loading stays out of every timed loop; a
// failed load aborts the run, and the native hook is set on the loaded copy before it is stored.
const Pack& bench_pack() {
  static const Pack pack = [] {
    PackLoad r = load_pack(kDocument);
    if (!std::holds_alternative<Pack>(r)) std::abort();
    Pack p = std::move(std::get<Pack>(r));
    p.native = bench_native;
    return p;
  }();
  return pack;
}

// Three plain numbers as the desktop sends them.
void BM_EngineSolvePlainNumbers(benchmark::State& state) {
  // t goes in as an integer, matching its "integer" kind, while P and i go in as text.
  const std::vector<NamedInput> inputs = {
      {"P", InputValue::text("1000")}, {"i", InputValue::text("0.05")}, {"t", InputValue::integer(10)}};
  for (auto _ : state) benchmark::DoNotOptimize(engine_solve(bench_pack(), "bench_value", inputs, std::nullopt));
}
BENCHMARK(BM_EngineSolvePlainNumbers);

// With a quantity and a unit, and a coerced choice.
void BM_EngineSolveUnitsAndChoice(benchmark::State& state) {
  // "UDD" is upper case while the document lists "udd", and d carries "km" against its kind's unit
  // "m".
  const std::vector<NamedInput> inputs = {{"P", InputValue::text("1000")},
                                          {"i", InputValue::text("0.05")},
                                          {"t", InputValue::integer(10)},
                                          {"d", InputValue::text("3.5 km")},
                                          {"mode", InputValue::text("UDD")}};
  for (auto _ : state) benchmark::DoNotOptimize(engine_solve(bench_pack(), "bench_value", inputs, std::nullopt));
}
BENCHMARK(BM_EngineSolveUnitsAndChoice);

// A refusal on the first input.
void BM_EngineSolveRefusal(benchmark::State& state) {
  const std::vector<NamedInput> inputs = {{"P", InputValue::text("abc")}};
  for (auto _ : state) benchmark::DoNotOptimize(engine_solve(bench_pack(), "bench_value", inputs, std::nullopt));
}
BENCHMARK(BM_EngineSolveRefusal);

// The desktop's whole round: request JSON to arguments, solve, answer text.
void BM_RequestToAnswerText(benchmark::State& state) {
  // The request is parsed once, outside the loop; std::get throws if the literal does not parse.
  auto parsed = json_parse(R"({"key": "bench_value", "inputs": {"P": "1000", "i": "0.05", "t": "10"}})");
  const JsonValue request = std::get<JsonValue>(parsed);
  for (auto _ : state) {
    // Each iteration redoes the arguments, the cache key and the answer text, so all three are in
    // the timing.
    const SolveArguments args = request_to_arguments(request);
    benchmark::DoNotOptimize(request_cache_key(request));
    benchmark::DoNotOptimize(answer_json_text(engine_solve(bench_pack(), args.key, args.inputs, args.target)));
  }
}
BENCHMARK(BM_RequestToAnswerText);

}  // namespace
