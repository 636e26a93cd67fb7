// Cost of a canonical symbolic sum of 100 terms: the constructor's flatten,
// like-term map and sort, with distinct terms and with terms that merge, and
// the same sum built one term at a time through the runtime's + operator.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "py/arith.hpp"
#include "py/sym_value.hpp"
#include "pysym/sym_arith.hpp"
#include "pysym/sym_pow.hpp"

namespace {

using qv::Sym;

constexpr int kTerms = 100;

// i * x**i for i = 1..100 (all distinct), or i * y_(i mod 10) (ten rests, so
// the terms merge into ten).
std::vector<Sym> terms(bool merging) {
  std::vector<Sym> out;
  const Sym x = qv::sym_symbol("x");
  for (int i = 1; i <= kTerms; ++i) {
    Sym rest = x;
    if (merging) {
      std::string name = "y";
      name += std::to_string(i % 10);
      rest = qv::sym_symbol(name);
    } else {
      rest = qv::sym_pow(x, qv::sym_int(i)).value();
    }
    out.push_back(qv::sym_mul({qv::sym_int(i), rest}).value());
  }
  return out;
}

void run_sum(benchmark::State& state, bool merging) {
  const std::vector<Sym> t = terms(merging);
  for (auto _ : state) {
    auto sum = qv::sym_add(t);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kTerms);
}

void BM_SymbolicSum100Distinct(benchmark::State& s) { run_sum(s, false); }
void BM_SymbolicSum100Merging(benchmark::State& s) { run_sum(s, true); }

// s = s + term, 100 times: each step re-canonicalises the growing sum.
void BM_SymbolicSum100ByOperator(benchmark::State& state) {
  std::vector<qv::PyValue> values;
  for (const Sym& t : terms(false)) values.push_back(qv::py_sym_new(t));
  for (auto _ : state) {
    qv::PyValue s = qv::py_sym_new(qv::sym_int(0));
    for (const qv::PyValue& v : values) s = qv::py_add(s, v).value();
    benchmark::DoNotOptimize(s);
  }
  state.SetItemsProcessed(state.iterations() * kTerms);
}

}  // namespace

BENCHMARK(BM_SymbolicSum100Distinct);
BENCHMARK(BM_SymbolicSum100Merging);
BENCHMARK(BM_SymbolicSum100ByOperator);
