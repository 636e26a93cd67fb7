// The working precision and the constants cache belong to each thread. A
// thread that converts decimals and takes general powers releases MPFR's
// caches when it ends; the sanitizer build's leak check fails otherwise.
#include <gtest/gtest.h>

#include <thread>

#include "py/mpf_precision.hpp"
#include "py/mpf_test_values.hpp"
#include "py/power.hpp"
#include "test_support/value_builders.hpp"

namespace qv {
namespace {

using namespace test_support;

TEST(MpfThreadState, EachThreadStartsAt53Bits) {
  const ScopedMpfPrecisionForTests precision(80);
  unsigned seen = 0;
  std::thread([&] { seen = mpf_precision(); }).join();
  EXPECT_EQ(seen, 53u);
  EXPECT_EQ(mpf_precision(), 80u);
}

TEST(MpfThreadState, AThreadComputesWithItsOwnPrecisionAndCache) {
  bool exact = false;
  std::thread([&] {
    const ScopedMpfPrecisionForTests precision(200);
    MpfNum want(200);
    mpfr_sqrt_ui(want.get(), 2, MPFR_RNDN);
    // A general power (it fills the constants cache) and a big int converted
    // from its decimal text.
    const PyResult root = py_pow(mpf_test::M("2"), F(0.5));
    const PyResult big = py_pow(mpf_test::M("1"), P2(300, 1));
    exact = mpf_test::is_mpf(root, want.get()) && mpf_test::is_mpf(big, mpf_test::num("1", 200).get());
    MpfNum pi(200);
    mpfr_const_pi(pi.get(), MPFR_RNDN);
  }).join();
  EXPECT_TRUE(exact);
}

}  // namespace
}  // namespace qv
