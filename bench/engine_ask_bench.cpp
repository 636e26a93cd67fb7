// engine_ask on the shipped model with its reading index built: one
// benchmark per worked-example question (each read through its documented
// form and solved), and a few questions read without a documented form.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "ask/shared_reader_index.hpp"
#include "lib/engine_ask.hpp"
#include "model/model.hpp"

namespace {

using namespace qv;

void ask_one(benchmark::State& state, const std::string& question) {
  const Pack& model = act::model_accessor().pack;
  const auto index = ask::shared_reader_index(model);  // built before timing
  std::string outcome;
  for (auto _ : state) {
    JsonValue answer = engine_ask(model, question);
    benchmark::DoNotOptimize(answer);
    if (outcome.empty()) outcome = answer.find("outcome")->as_string();
  }
  state.SetLabel(outcome);
}

const std::vector<std::string> kTypedQuestions = {
    "Compute the accumulated value for P = 1000, i = 0.05 and t = 10",
    "What is the yield of an annuity with PV = 7721.73, R = 1000 and n = 10?",
    "Present value of cash flows 100, 200 and 300 at times 1, 2 and 3 with i = 0.05",
    "What is the monthly payment of a loan of 100000 at 6% over 20 years?",
};

// Registered at start-up: the worked examples are the model's own.
const bool kRegistered = [] {
  for (const Procedure& p : act::model_accessor().pack.procedures)
    for (std::size_t k = 0; k < p.templates.size(); ++k)
      benchmark::RegisterBenchmark(("BM_AskWorkedExample/" + p.key + "/" + std::to_string(k)).c_str(), ask_one,
                                   p.templates[k])
          ->Unit(benchmark::kMicrosecond);
  for (std::size_t k = 0; k < kTypedQuestions.size(); ++k)
    benchmark::RegisterBenchmark(("BM_AskTypedQuestion/" + std::to_string(k)).c_str(), ask_one, kTypedQuestions[k])
        ->Unit(benchmark::kMicrosecond);
  return true;
}();

}  // namespace
