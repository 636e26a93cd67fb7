// The cost of Panjer's recursion up to 300 units on runtime values: the
// recursion alone for a short and for the longest severity list, and the
// compound Poisson procedure with its checks, its sum and its finishing.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>

#include "loss_models/panjer_recursion.hpp"
#include "body/body.hpp"
#include "dispatch/procedure_table.hpp"

namespace {

using namespace qv;

// f of `length` entries adding up to 1, with no mass at 0.
PyValue severity(std::int64_t length) {
  PyVec f;
  f.push_back(PyValue::flt(0.0));
  const double share = 1.0 / static_cast<double>(length - 1);
  for (std::int64_t j = 1; j < length; ++j) f.push_back(PyValue::flt(share));
  return py_list_new(std::move(f));
}

void BM_PanjerRecursionSmax300(benchmark::State& state) {
  const body::V f(severity(state.range(0)));
  const body::V a(0.0), lam(2.0), g0(std::exp(-2.0)), smax(300);
  for (auto _ : state) {
    PyResult g = act::panjer_recursion(a, lam, g0, f, smax);
    benchmark::DoNotOptimize(g);
  }
}
BENCHMARK(BM_PanjerRecursionSmax300)->Arg(4)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_PanjerPoissonProcedureSmax300(benchmark::State& state) {
  const act::ProcedureBody body = act::find_procedure("act_panjer_poisson")->body;
  const PyVec inputs = {PyValue::flt(2.0), severity(state.range(0)), PyValue::integer(300)};
  for (auto _ : state) {
    PyResult out = body(inputs);
    benchmark::DoNotOptimize(out);
  }
}
BENCHMARK(BM_PanjerPoissonProcedureSmax300)->Arg(4)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
