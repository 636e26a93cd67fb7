// Number printing on the doubles that answers and figures typically hold.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "num/number_print.hpp"

namespace {

// Money amounts, rates, probabilities and a few large and tiny magnitudes.
std::vector<double> typical_doubles() {
  // The fixed seed gives the same 1026 values on every run.
  std::mt19937_64 gen(3);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  std::vector<double> xs;
  for (int i = 0; i < 1024; ++i) {
    // Four shapes in turn: amounts in [1050, 2100), rates below 0.1, exact eighths of i, and tiny
    // signed values growing with i.
    switch (i % 4) {
      case 0: xs.push_back(1000.0 * (1.0 + unit(gen)) * 1.05); break;
      case 1: xs.push_back(unit(gen) * 0.1); break;
      case 2: xs.push_back(double(i) / 8.0); break;
      default: xs.push_back((unit(gen) - 0.5) * 1e-7 * double(i)); break;
    }
  }
  xs.push_back(1e300);
  // The smallest positive subnormal double, next to a near-maximal magnitude.
  xs.push_back(5e-324);
  return xs;
}

void BM_FloatRepr(benchmark::State& state) {
  const std::vector<double> xs = typical_doubles();
  std::size_t k = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(qv::float_repr(xs[k]));
    // k wraps around, so each call prints the next value in the same order in both benchmarks.
    k = (k + 1) % xs.size();
  }
}
BENCHMARK(BM_FloatRepr);

void BM_FormatSignificant12(benchmark::State& state) {
  const std::vector<double> xs = typical_doubles();
  std::size_t k = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(qv::format_significant(xs[k], 12));
    k = (k + 1) % xs.size();
  }
}
BENCHMARK(BM_FormatSignificant12);

}  // namespace
