// Refusing a request whose list or matrix is far beyond its input's limits,
// beside only reading the same request text as JSON: the refusal should cost
// about as much as the reading, whatever the size.
#include <benchmark/benchmark.h>

#include <string>

#include "json/json.hpp"
#include "lib/engine_compute.hpp"
#include "model/model.hpp"

namespace {

// act_kaplan_meier takes at most 500 times and 500 events.
std::string json_list_request(std::int64_t n) {
  std::string list = "[1.5";
  for (std::int64_t i = 1; i < n; ++i) list += ",1.5";
  list += "]";
  return R"({"key":"act_kaplan_meier","inputs":{"times":)" + list + R"(,"events":[1]},"target":null})";
}

std::string text_list_request(std::int64_t n) {
  std::string list = "1.5";
  for (std::int64_t i = 1; i < n; ++i) list += " 1.5";
  return R"({"key":"act_kaplan_meier","inputs":{"times":")" + list + R"(","events":[1]},"target":null})";
}

// act_chain_ladder_factors takes a matrix of at most 500 rows.
std::string matrix_request(std::int64_t rows) {
  std::string text = "100 110 120";
  for (std::int64_t r = 1; r < rows; ++r) text += "; 100 110 120";
  return R"({"key":"act_chain_ladder_factors","inputs":{"T":")" + text + R"("},"target":null})";
}

template <std::string (*Make)(std::int64_t)>
void BM_ReadText(benchmark::State& state) {
  const std::string request = Make(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(qv::json_parse(request));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(request.size()));
}

template <std::string (*Make)(std::int64_t)>
void BM_Refuse(benchmark::State& state) {
  const qv::Pack& model = qv::act::model_accessor().pack;
  const std::string request = Make(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(qv::engine_compute(model, request));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(request.size()));
}

BENCHMARK(BM_ReadText<json_list_request>)->Name("ReadText/json_list")->RangeMultiplier(10)->Range(10000, 1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Refuse<json_list_request>)->Name("Refuse/json_list")->RangeMultiplier(10)->Range(10000, 1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadText<text_list_request>)->Name("ReadText/text_list")->RangeMultiplier(10)->Range(10000, 1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Refuse<text_list_request>)->Name("Refuse/text_list")->RangeMultiplier(10)->Range(10000, 1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadText<matrix_request>)->Name("ReadText/matrix_rows")->RangeMultiplier(10)->Range(10000, 1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Refuse<matrix_request>)->Name("Refuse/matrix_rows")->RangeMultiplier(10)->Range(10000, 1000000)->Unit(benchmark::kMillisecond);

}  // namespace
