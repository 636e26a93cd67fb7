// The start-up cost of the engine: the bundled model data read into a
// model, as every process does once before its first answer.
#include <benchmark/benchmark.h>

#include "model/model.hpp"
#include "model/model_data.hpp"

namespace {

void BM_BuildModel(benchmark::State& state) {
  const auto document = qv::act::model_data_document();
  for (auto _ : state) {
    qv::act::Model model = qv::act::build_model(document);
    benchmark::DoNotOptimize(model);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * document.size()));
}
BENCHMARK(BM_BuildModel)->Unit(benchmark::kMillisecond);

}  // namespace
