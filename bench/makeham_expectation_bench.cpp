// The cost of the complete expectation of life at age 0 under Makeham's law
// (A = 0.00022, B = 2.7e-06, c = 1.124): the Gauss-Legendre integral of the
// survival probability on its own, and the whole procedure as a request
// through the engine. Each label shows the expectation that path computed.
#include <benchmark/benchmark.h>

#include <string>

#include "lib/engine_compute.hpp"
#include "model/model.hpp"
#include "body/body.hpp"
#include "support/makeham_numerics.hpp"

namespace {

using namespace qv;

void BM_MakehamIntegralAtAgeZero(benchmark::State& state) {
  const body::V A = 0.00022, B = 2.7e-06, c = 1.124, x = 0.0, delta = 0.0;
  PyResult e = act::makeham_integral(A, B, c, x, delta);
  for (auto _ : state) benchmark::DoNotOptimize(act::makeham_integral(A, B, c, x, delta));
  state.SetLabel(e.ok() ? "e " + std::to_string(e.value().as_float()) : "failed");
}
BENCHMARK(BM_MakehamIntegralAtAgeZero)->Unit(benchmark::kMillisecond);

// The procedure runs its body twice (the checked runner's re-run), so about
// twice the integral.
void BM_MakehamLawAtAgeZeroEngineCompute(benchmark::State& state) {
  const Pack& model = act::model_accessor().pack;
  const std::string request =
      R"({"key": "act_makeham_law", "inputs": {"A": "0.00022", "B": "2.7e-06", "c": "1.124", "x": "0", "t": "10"}})";
  const std::string answer = engine_compute(model, request);
  for (auto _ : state) benchmark::DoNotOptimize(engine_compute(model, request));
  const auto at = answer.find("\"e_complete\",");
  state.SetLabel(at == std::string::npos ? "no e_complete" : answer.substr(at, 30));
}
BENCHMARK(BM_MakehamLawAtAgeZeroEngineCompute)->Unit(benchmark::kMillisecond);

}  // namespace
