// Typed list, matrix and network texts of growing size: each reader should
// grow linearly with the text.
#include <benchmark/benchmark.h>

#include <string>

#include "coerce/edge_text.hpp"
#include "coerce/list_text.hpp"
#include "coerce/matrix_text.hpp"

namespace {

// Each edge is "Nk-Mk 2.5; ", so n = 2 gives "N0-M0 2.5; N1-M1 2.5; ", and the text grows slightly
// faster than n as the node numbers gain digits.
std::string edges_text(std::int64_t n) {
  std::string text;
  for (std::int64_t i = 0; i < n; ++i) {
    const std::string node = std::to_string(i);
    text.append("N").append(node).append("-M").append(node).append(" 2.5; ");
  }
  return text;
}

// rows = 2 gives "[[1, 2, 3], [4, 5, 6]]"; the first row always differs from the rest.
std::string matrix_text(std::int64_t rows) {
  std::string text = "[[1, 2, 3]";
  for (std::int64_t r = 1; r < rows; ++r) text += ", [4, 5, 6]";
  return text + "]";
}

void BM_EdgeText(benchmark::State& state) {
  const std::string text = edges_text(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(qv::read_edge_text(text));
  // Complexity() fits the times against this N, the count of edges, rows or items.
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_EdgeText)->RangeMultiplier(8)->Range(64, 32768)->Complexity();

void BM_MatrixText(benchmark::State& state) {
  const std::string text = matrix_text(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(qv::read_matrix_text(text));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_MatrixText)->RangeMultiplier(8)->Range(64, 32768)->Complexity();

void BM_SplitListText(benchmark::State& state) {
  std::string text;
  // The text keeps a trailing ", " after the last item.
  for (std::int64_t i = 0; i < state.range(0); ++i) text += "1.5, ";
  for (auto _ : state) benchmark::DoNotOptimize(qv::split_list_text(text));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SplitListText)->RangeMultiplier(8)->Range(64, 32768)->Complexity();

}  // namespace
