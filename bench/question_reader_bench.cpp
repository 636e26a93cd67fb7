// The question reader on the shipped model: building its reading index, and
// one capability search with the index built, over the words of the worked
// examples (the documented questions) and over short typed queries.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "ask/build_reader_index.hpp"
#include "ask/capability_search.hpp"
#include "ask/shared_reader_index.hpp"
#include "lib/engine_search.hpp"
#include "model/model.hpp"

namespace {

using namespace qv;

// Every documented question's text: its words are the worked examples'.
std::vector<std::string> worked_examples() {
  std::vector<std::string> out;
  for (const JsonValue& form : act::model_accessor().pack.forms)
    if (const JsonValue* q = form.find("q"); q && q->is_string()) out.push_back(q->as_string());
  return out;
}

void BM_ReaderIndexBuild(benchmark::State& state) {
  const Pack& model = act::model_accessor().pack;
  std::size_t forms = 0;
  for (auto _ : state) {
    ask::ReaderIndex index = ask::build_reader_index(model);
    forms = index.forms.size();
    benchmark::DoNotOptimize(index);
  }
  state.SetLabel(std::to_string(forms) + " forms");
}
BENCHMARK(BM_ReaderIndexBuild)->Unit(benchmark::kMillisecond);

// One search per iteration, the queries taken in turn.
void run_searches(benchmark::State& state, const std::vector<std::string>& queries) {
  const Pack& model = act::model_accessor().pack;
  benchmark::DoNotOptimize(engine_search(model, "warm", 1));  // the index is built here, once
  std::size_t k = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(engine_search(model, queries[k], 60));
    k = (k + 1) % queries.size();
  }
  state.SetLabel(std::to_string(queries.size()) + " queries");
}

void BM_SearchWorkedExamples(benchmark::State& state) { run_searches(state, worked_examples()); }
BENCHMARK(BM_SearchWorkedExamples)->Unit(benchmark::kMicrosecond);

void BM_SearchTypedWords(benchmark::State& state) {
  run_searches(state, {"acumulated value", "perpetuty", "annu", "loan amortisation", "force of intrest",
                       "duration and convexity", "pure premium", "loss ratio rate change", "yield", "annuity-certain"});
}
BENCHMARK(BM_SearchTypedWords)->Unit(benchmark::kMicrosecond);

}  // namespace
