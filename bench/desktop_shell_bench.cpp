// The window program's start-up costs that need no display: the whole
// self-test (one cold run, as --selftest does it) and building the font
// atlas the window starts with.
#include <benchmark/benchmark.h>
#include <imgui.h>

#include <ostream>
#include <streambuf>

#include "app_fonts.hpp"
#include "selftest/run_selftest.hpp"

namespace {

struct NullBuffer : std::streambuf {
  int overflow(int c) override { return c; }
};

void BM_Selftest(benchmark::State& state) {
  NullBuffer null;
  std::ostream out(&null);
  qv::app::FontMetrics metrics;
  ImGuiContext* context = ImGui::CreateContext();
  qv::app::install_fonts(*ImGui::GetIO().Fonts);
  ImGui::GetIO().Fonts->Build();
  for (auto _ : state) {
    auto env = qv::desk::engine_selftest_env();
    env.title = "TELVOR";
    env.out = &out;
    env.err = &out;
    env.fonts = [&]() -> const qv::desk::math::TextMetrics& { return metrics; };
    benchmark::DoNotOptimize(qv::desk::run_selftest(env));
  }
  ImGui::DestroyContext(context);
}
BENCHMARK(BM_Selftest)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FontAtlas(benchmark::State& state) {
  for (auto _ : state) {
    ImGuiContext* context = ImGui::CreateContext();
    qv::app::install_fonts(*ImGui::GetIO().Fonts);
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    ImGui::GetIO().Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    state.counters["atlas_kib"] = static_cast<double>(w) * h * 4 / 1024.0;
    ImGui::DestroyContext(context);
  }
}
BENCHMARK(BM_FontAtlas)->Unit(benchmark::kMillisecond);

}  // namespace
