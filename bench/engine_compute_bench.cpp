// What the engine costs over the bare formula: the accumulated value of 1000
// at 5% for 10 years solved on the shipped model, against the same two
// formulas in plain doubles. Each label shows the AV that path computed.
// Then the JSON entry on procedures whose inputs are lists and matrices: a
// series of cash flows and a loss triangle, so that their path is seen too.
// And the generated stream's requests read by each JSON reader.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/engine_solve.hpp"
#include "json/direct_reader.hpp"
#include "json/json.hpp"
#include "lib/engine_compute.hpp"
#include "model/model.hpp"

// Every allocation of the program is counted, so that each benchmark can
// show how many its one call makes.
std::atomic<std::uint64_t> g_allocations{0};

void* operator new(std::size_t n) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
// The replaced operator new takes its memory from malloc, so free is its match.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

using namespace qv;

// Allocations per iteration of the loop that ran since `before`.
void count_allocations(benchmark::State& state, std::uint64_t before) {
  const double made = double(g_allocations.load(std::memory_order_relaxed) - before);
  state.counters["allocs"] = benchmark::Counter(made / double(state.iterations()));
}

constexpr const char* kRequest =
    R"({"key": "act_accumulated_value", "inputs": {"P": "1000", "i": "0.05", "t": "10"}})";

std::string av_label(const Answer& a) {
  return a.value ? "AV " + json_number_text(*a.value) : "no value: " + a.message;
}

// The engine's JSON entry: the request text in, the answer text out.
void BM_AccumulatedValueEngineCompute(benchmark::State& state) {
  const Pack& model = act::model_accessor().pack;
  benchmark::DoNotOptimize(engine_compute(model, kRequest));
  const std::uint64_t before = g_allocations.load();
  for (auto _ : state) benchmark::DoNotOptimize(engine_compute(model, kRequest));
  count_allocations(state, before);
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
  benchmark::DoNotOptimize(engine_solve(model, "act_accumulated_value", inputs, std::nullopt));
  const std::uint64_t before = g_allocations.load();
  for (auto _ : state) benchmark::DoNotOptimize(engine_solve(model, "act_accumulated_value", inputs, std::nullopt));
  count_allocations(state, before);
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

std::string answer_label(const std::string& answer);

// A stream of requests as engine-cli reads them from a generated file: each
// its own inputs written as JSON numbers (P to the cent, i to 4 places, t to
// a tenth of a year), every answer appended to one reused buffer.
std::vector<std::string> generated_requests(std::size_t n) {
  std::vector<std::string> requests;
  std::uint64_t state = 1;
  auto next = [&](std::uint64_t bound) {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return (state >> 33) % bound;
  };
  for (std::size_t k = 0; k < n; ++k) {
    const std::uint64_t cents = 100 + next(100000000), rate = 10 + next(1990), tenths = next(501);
    const std::string P = std::to_string(cents / 100) + "." + std::to_string(cents % 100 / 10) +
                          std::to_string(cents % 10);
    const std::string i = "0." + std::string(rate < 1000 ? (rate < 100 ? "00" : "0") : "") + std::to_string(rate);
    const std::string t = std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
    requests.push_back(R"({"key": "act_accumulated_value", "inputs": {"P": )" + P + R"(, "i": )" + i +
                       R"(, "t": )" + t + R"(}, "target": null})");
  }
  return requests;
}

void BM_GeneratedRequestStream(benchmark::State& state) {
  const Pack& model = act::model_accessor().pack;
  const std::vector<std::string> requests = generated_requests(1000);
  std::string out;
  std::size_t k = 0;
  engine_compute(model, requests[0], out);
  const std::uint64_t before = g_allocations.load();
  for (auto _ : state) {
    if (k == requests.size()) {
      k = 0;
      out.clear();
    }
    engine_compute(model, requests[k++], out);
    out += '\n';
  }
  count_allocations(state, before);
  state.SetLabel(answer_label(engine_compute(model, requests[0])));
}
BENCHMARK(BM_GeneratedRequestStream);

// The reading of the stream's requests alone: by json_parse, which tries the
// direct reader first, and by the full reader alone: whether the direct
// reader earns its place (its figures are in json_parse's comment).
void read_stream(benchmark::State& state, std::variant<JsonValue, JsonParseError> (*read)(std::string_view)) {
  const std::vector<std::string> requests = generated_requests(1000);
  std::size_t k = 0;
  const std::uint64_t before = g_allocations.load();
  for (auto _ : state) {
    if (k == requests.size()) k = 0;
    benchmark::DoNotOptimize(read(requests[k++]));
  }
  count_allocations(state, before);
}

void BM_GeneratedRequestRead(benchmark::State& state) { read_stream(state, json_parse); }
BENCHMARK(BM_GeneratedRequestRead);

void BM_GeneratedRequestReadFullReader(benchmark::State& state) { read_stream(state, json_parse_full); }
BENCHMARK(BM_GeneratedRequestReadFullReader);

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
  engine_compute(model, request, out);
  const std::uint64_t before = g_allocations.load();
  for (auto _ : state) {
    out.clear();
    engine_compute(model, request, out);
    benchmark::DoNotOptimize(out.data());
  }
  count_allocations(state, before);
  state.SetLabel(answer_label(engine_compute(model, request)));
}

void BM_CashFlowsJsonLists(benchmark::State& state) { run_compute(state, cash_flows_request(state.range(0), false)); }
BENCHMARK(BM_CashFlowsJsonLists)->Arg(10)->Arg(100);

void BM_CashFlowsTextLists(benchmark::State& state) { run_compute(state, cash_flows_request(state.range(0), true)); }
BENCHMARK(BM_CashFlowsTextLists)->Arg(10)->Arg(100);

void BM_LossTriangle(benchmark::State& state) { run_compute(state, triangle_request(state.range(0))); }
BENCHMARK(BM_LossTriangle)->Arg(5)->Arg(10);

}  // namespace
