// What engine-cli's "-" modes pay to find the lines of their input: one
// line of 1 to 256 MB read in 64 KiB pieces, against the same bytes as lines
// of 1 MB. The time per byte stays flat as the one line grows.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "line_splitter.hpp"

namespace {

constexpr std::size_t kChunk = 1 << 16;

void split_all(benchmark::State& state, const std::string& input) {
  for (auto _ : state) {
    qv::act::LineSplitter lines;
    std::size_t seen = 0;
    const auto count = [&](std::string_view line) { seen += line.size(); };
    for (std::size_t at = 0; at < input.size(); at += kChunk) {
      const std::size_t n = std::min(kChunk, input.size() - at);
      std::memcpy(lines.room(kChunk), input.data() + at, n);
      lines.take(n, count);
    }
    lines.finish(count);
    benchmark::DoNotOptimize(seen);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(input.size()));
}

void OneLongLine(benchmark::State& state) {
  const std::string input(static_cast<std::size_t>(state.range(0)) << 20, 'x');
  split_all(state, input);
}
BENCHMARK(OneLongLine)->RangeMultiplier(4)->Range(1, 256)->Unit(benchmark::kMillisecond);

void LinesOfOneMegabyte(benchmark::State& state) {
  std::string line(std::size_t{1} << 20, 'x');
  line.back() = '\n';
  std::string input;
  for (int k = 0; k < state.range(0); ++k) input += line;
  split_all(state, input);
}
BENCHMARK(LinesOfOneMegabyte)->RangeMultiplier(4)->Range(1, 256)->Unit(benchmark::kMillisecond);

}  // namespace
