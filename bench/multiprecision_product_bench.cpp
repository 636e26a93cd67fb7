// Cost of a multiprecision product through the runtime's `*`: the layer
// converts a non-multiprecision operand, multiplies at the working bits
// (precision + 64) and wraps the result (a float below 54 bits of precision,
// else a new multiprecision value rounded to the precision).
#include <benchmark/benchmark.h>

#include <mpfr.h>

#include <utility>

#include "py/arith.hpp"
#include "py/mpf_precision.hpp"
#include "py/mpf_value.hpp"

namespace {

using qv::PyResult;
using qv::PyValue;

// 1/d at `bits` bits: a full mantissa, so no product is trivially short.
PyValue reciprocal(unsigned long d, mpfr_prec_t bits) {
  qv::MpfNum x(bits);
  mpfr_set_ui(x.get(), 1, MPFR_RNDN);
  mpfr_div_ui(x.get(), x.get(), d, MPFR_RNDN);
  return qv::py_mpf_new(std::move(x));
}

void multiply(benchmark::State& state, const PyValue& a, const PyValue& b) {
  for (auto _ : state) {
    PyResult r = qv::py_mul(a, b);
    benchmark::DoNotOptimize(r);
  }
}

// The program's own precision: the product ends in a float.
void BM_MpfProductDefaultPrecision(benchmark::State& state) {
  multiply(state, reciprocal(3, 64), reciprocal(7, 64));
}

// Two multiprecision floats at the precision given as the argument.
void BM_MpfProduct(benchmark::State& state) {
  const auto bits = unsigned(state.range(0));
  const qv::ScopedMpfPrecisionForTests precision(bits);
  multiply(state, reciprocal(3, bits), reciprocal(7, bits));
}

// A multiprecision float times a float, which the layer converts first.
void BM_MpfProductWithFloat(benchmark::State& state) {
  const auto bits = unsigned(state.range(0));
  const qv::ScopedMpfPrecisionForTests precision(bits);
  multiply(state, reciprocal(3, bits), PyValue::flt(0.1));
}

BENCHMARK(BM_MpfProductDefaultPrecision);
BENCHMARK(BM_MpfProduct)->Arg(54)->Arg(113)->Arg(256)->Arg(1024)->Arg(4096);
BENCHMARK(BM_MpfProductWithFloat)->Arg(54)->Arg(256);

}  // namespace
