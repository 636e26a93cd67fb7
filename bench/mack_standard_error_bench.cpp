// The cost of Mack's standard error on the largest triangle the procedure
// takes, 30 origin years: the body alone on a triangle already converted to
// runtime values, and the solve on the shipped model, which also reads the
// matrix input and runs the body a second time to check its result. Each
// label shows the total standard error that path computed.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "credibility/mack_standard_error.hpp"
#include "engine/engine_solve.hpp"
#include "json/json.hpp"
#include "model/model.hpp"
#include "body/body.hpp"
#include "py/repr.hpp"

namespace {

using namespace qv;

constexpr int kOriginYears = 30;

// A developing triangle with some noise in its link ratios, so that every
// variance parameter is estimated from unequal ratios.
std::vector<std::vector<double>> triangle() {
  std::vector<std::vector<double>> T(kOriginYears, std::vector<double>(kOriginYears, 0.0));
  for (int i = 0; i < kOriginYears; ++i) {
    for (int j = 0; j < kOriginYears - i; ++j) {
      T[i][j] = std::round(1000.0 * (1 + 0.03 * i) * std::pow(j + 1.0, 0.8) * (1 + 0.05 * std::sin(7.0 * i + 3.0 * j)));
    }
  }
  return T;
}

PyValue runtime_triangle() {
  PyVec rows;
  for (const auto& row : triangle()) {
    PyVec cells;
    for (double c : row) cells.push_back(PyValue::flt(c));
    rows.push_back(py_list_new(std::move(cells)));
  }
  return py_list_new(std::move(rows));
}

void BM_MackStandardErrorBody30(benchmark::State& state) {
  const body::V T(runtime_triangle());
  for (auto _ : state) {
    PyResult r = body::run_body([&] { return act::act_mack_standard_error(T); });
    benchmark::DoNotOptimize(r);
  }
  PyResult r = body::run_body([&] { return act::act_mack_standard_error(T); });
  state.SetLabel(r.ok() ? "total_se " + py_repr(body::V(r.value())["total_se"].get()) : "failed");
}
BENCHMARK(BM_MackStandardErrorBody30)->Unit(benchmark::kMicrosecond);

void BM_MackStandardErrorSolve30(benchmark::State& state) {
  const Pack& model = act::model_accessor().pack;
  JsonArray rows;
  for (const auto& row : triangle()) {
    JsonArray cells;
    for (double c : row) cells.push_back(JsonValue::number(c));
    rows.push_back(JsonValue::array(std::move(cells)));
  }
  const std::vector<NamedInput> inputs = {{"T", InputValue::json(JsonValue::array(std::move(rows)))}};
  for (auto _ : state) {
    benchmark::DoNotOptimize(engine_solve(model, "act_mack_standard_error", inputs, std::nullopt));
  }
  const Answer a = engine_solve(model, "act_mack_standard_error", inputs, std::nullopt);
  state.SetLabel(a.value ? "total_se " + json_number_text(*a.value) : std::string(outcome_code(a.outcome)) + " " + a.message);
}
BENCHMARK(BM_MackStandardErrorSolve30)->Unit(benchmark::kMicrosecond);

}  // namespace
