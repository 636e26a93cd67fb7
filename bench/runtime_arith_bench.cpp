// Cost of the hot arithmetic paths: small-integer and float operators and
// the float comparison, each including its work-step count.
#include <benchmark/benchmark.h>

#include "py/arith.hpp"
#include "py/compare.hpp"

namespace {

using qv::PyResult;
using qv::PyValue;
using BinaryOp = PyResult (*)(const PyValue&, const PyValue&);

void run_binary(benchmark::State& state, BinaryOp op, const PyValue& a, const PyValue& b) {
  for (auto _ : state) {
    PyResult r = op(a, b);
    benchmark::DoNotOptimize(r);
  }
}

void BM_AddInt(benchmark::State& s) { run_binary(s, qv::py_add, PyValue::integer(123456), PyValue::integer(789)); }
void BM_MulInt(benchmark::State& s) { run_binary(s, qv::py_mul, PyValue::integer(123456), PyValue::integer(789)); }
void BM_MulIntOverflow(benchmark::State& s) {
  run_binary(s, qv::py_mul, PyValue::integer(std::int64_t(1) << 40), PyValue::integer(std::int64_t(1) << 40));
}
void BM_TrueDivInt(benchmark::State& s) { run_binary(s, qv::py_truediv, PyValue::integer(7), PyValue::integer(2)); }
void BM_AddFloat(benchmark::State& s) { run_binary(s, qv::py_add, PyValue::flt(1.25), PyValue::flt(2.5)); }
void BM_MulFloat(benchmark::State& s) { run_binary(s, qv::py_mul, PyValue::flt(1.25), PyValue::flt(2.5)); }
void BM_TrueDivFloat(benchmark::State& s) { run_binary(s, qv::py_truediv, PyValue::flt(1.25), PyValue::flt(2.5)); }
void BM_AddIntFloat(benchmark::State& s) { run_binary(s, qv::py_add, PyValue::integer(3), PyValue::flt(2.5)); }
void BM_LessFloat(benchmark::State& s) { run_binary(s, qv::py_less, PyValue::flt(1.25), PyValue::flt(2.5)); }

BENCHMARK(BM_AddInt);
BENCHMARK(BM_MulInt);
BENCHMARK(BM_MulIntOverflow);
BENCHMARK(BM_TrueDivInt);
BENCHMARK(BM_AddFloat);
BENCHMARK(BM_MulFloat);
BENCHMARK(BM_TrueDivFloat);
BENCHMARK(BM_AddIntFloat);
BENCHMARK(BM_LessFloat);

}  // namespace
