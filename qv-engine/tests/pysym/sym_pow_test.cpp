/*
 * Checks sym_pow's canonical results: identities with 0, 1, zoo, nan and E; powers of powers,
 * products and functions; exact rational roots; split_perfect_power; and the refusal of exact
 * integers beyond kSymMaxBits bits. Successes are compared as trees. Refusals are read through
 * outcome, which renders an error as its kind and text.
 */
#include <gtest/gtest.h>

#include <vector>

#include "pysym/sym_bounds.hpp"
#include "pysym/sym_test_support.hpp"

namespace qv {
namespace {

using namespace qv::sym_test;

// Builds a rational from a decimal string, for values beyond the long range that R accepts.
Sym big(const char* decimal) { return sym_rat(mpq_class(decimal)); }

TEST(SymPow, ZeroOneZooNanAndE) {
  const Sym x = V("x");
  // A symbolic exponent gives nan on zoo but leaves 0**x unevaluated. Negative powers of 0 give
  // zoo, and a positive root of 0 gives 0.
  check_trees({
      {"0**0", pw(R(0), R(0)), "1"},
      {"zoo**0", pw(sym_zoo(), R(0)), "1"},
      {"nan**0", pw(sym_nan(), R(0)), "nan"},
      {"zoo**2", pw(sym_zoo(), R(2)), "zoo"},
      {"zoo**-1", pw(sym_zoo(), R(-1)), "0"},
      {"zoo**x", pw(sym_zoo(), x), "nan"},
      {"E**2", pw(sym_e(), R(2)), "exp(2)"},
      {"E**1", pw(sym_e(), R(1)), "E"},
      {"0**x", pw(R(0), x), "Pow(0, x)"},
      {"0**-1", pw(R(0), R(-1)), "zoo"},
      {"0**(-1/2)", pw(R(0), R(-1, 2)), "zoo"},
      {"0**(1/2)", pw(R(0), R(1, 2)), "0"},
      {"1**x", pw(R(1), x), "1"},
      {"2**x", pw(R(2), x), "Pow(2, x)"},
  });
}

TEST(SymPow, PowersOfPowersProductsAndFunctions) {
  const Sym x = V("x");
  // (x**2)**3 and (x**(1/2))**2 merge, but (x**2)**(1/3) stays as it is. sqrt of x**2k becomes
  // Abs(x)**k when k is odd and x**k when k is even, e.g. sqrt(x**6) = Pow(Abs(x), 3).
  check_trees({
      {"(x**2)**3", pw(pw(x, R(2)), R(3)), "Pow(x, 6)"},
      {"(x**(1/2))**2", pw(pw(x, R(1, 2)), R(2)), "x"},
      {"(x**2)**(1/3)", pw(pw(x, R(2)), R(1, 3)), "Pow(Pow(x, 2), 1/3)"},
      {"(2x)**2", pw(R(2) * x, R(2)), "Mul[4, Pow(x, 2)]"},
      {"(2x)**(1/2)", pw(R(2) * x, R(1, 2)), "Pow(Mul[2, x], 1/2)"},
      {"exp(x)**2", pw(fn(SymFunc::exp, x), R(2)), "exp(Mul[2, x])"},
      {"sin(x)**2", pw(fn(SymFunc::sin, x), R(2)), "Pow(sin(x), 2)"},
      {"Abs(x)**2", pw(fn(SymFunc::Abs, x), R(2)), "Pow(x, 2)"},
      {"Abs(x)**3", pw(fn(SymFunc::Abs, x), R(3)), "Pow(Abs(x), 3)"},
      {"sqrt(x**2)", sqrt_of(pw(x, R(2))), "Abs(x)"},
      {"sqrt(x**4)", sqrt_of(pw(x, R(4))), "Pow(x, 2)"},
      {"sqrt(x**6)", sqrt_of(pw(x, R(6))), "Pow(Abs(x), 3)"},
      {"sqrt(pi**2)", sqrt_of(pw(sym_pi(), R(2))), "Pow(Pow(pi, 2), 1/2)"},
      {"sqrt(x**3)", sqrt_of(pw(x, R(3))), "Pow(Pow(x, 3), 1/2)"},
  });
}

TEST(SymPow, ExactPowersOfRationals) {
  // A root of a rational pulls out the largest perfect power: 12 = 2**2 * 3 gives 2*sqrt(3), and
  // 18 = 3**2 * 2 gives 3*sqrt(2). A negative base under an odd root, as in (-8)**(1/3), stays
  // unevaluated.
  check_trees({
      {"4**(1/2)", sqrt_of(R(4)), "2"},
      {"12**(1/2)", sqrt_of(R(12)), "Mul[2, Pow(3, 1/2)]"},
      {"18**(1/2)", sqrt_of(R(18)), "Mul[3, Pow(2, 1/2)]"},
      {"8**(2/3)", pw(R(8), R(2, 3)), "4"},
      {"16**(3/4)", pw(R(16), R(3, 4)), "8"},
      {"2**(3/2)", pw(R(2), R(3, 2)), "Mul[2, Pow(2, 1/2)]"},
      {"2**(-1/2)", pw(R(2), R(-1, 2)), "Mul[1/2, Pow(2, 1/2)]"},
      {"(3/4)**(1/2)", sqrt_of(R(3, 4)), "Mul[1/2, Pow(3, 1/2)]"},
      {"(1/3)**(1/2)", sqrt_of(R(1, 3)), "Pow(3, -1/2)"},
      {"(3/2)**(1/2)", sqrt_of(R(3, 2)), "Mul[Pow(3, 1/2), Pow(2, -1/2)]"},
      {"2**-2", pw(R(2), R(-2)), "1/4"},
      {"(-2)**3", pw(R(-2), R(3)), "-8"},
      {"(-8)**(1/3)", pw(R(-8), R(1, 3)), "Pow(-8, 1/3)"},
      {"prime square", sqrt_of(big("10000600009")), "100003"},
      {"(-1)**(2**62)", pw(R(-1), sym_rat(mpq_class("4611686018427387904"))), "1"},
      {"2**(2**70) has no 64-bit exponent", pw(R(2), big("1180591620717411303424")),
       "Pow(2, 1180591620717411303424)"},
      {"a 33-bit denominator", pw(R(2), sym_rat(mpq_class("1/8589934592"))), "Pow(2, 1/8589934592)"},
  });
}

TEST(SymPow, SplitPerfectPower) {
  // The lambda returns "c m" where n = c**q * m, e.g. 72 = 2**3 * 9 gives "2 9".
  auto split = [](const char* n, std::uint64_t q) {
    auto [c, m] = split_perfect_power(mpz_class(n), q);
    return c.get_str() + " " + m.get_str();
  };
  EXPECT_EQ(split("12", 2), "2 3");
  EXPECT_EQ(split("72", 3), "2 9");
  EXPECT_EQ(split("10000600009", 2), "100003 1");  // a prime square beyond the trial divisors
  EXPECT_EQ(split("7", 2), "1 7");
  // A degree near 2**32 must not form t**q for the trial divisors.
  EXPECT_EQ(split("1024", 4294967295u), "1 1024");
}

// Exact powers are held to the runtime's bound on exact integers instead of
// growing with the exponent up to 2**63.
TEST(SymPow, HugeExactPowersAreRefused) {
  const Sym two40 = sym_rat(mpq_class("1099511627776"));
  EXPECT_EQ(outcome(sym_pow(R(2), two40)), "Unsupported: an integer beyond 64 bits");
  EXPECT_EQ(outcome(sym_pow(R(1, 3), two40)), "Unsupported: an integer beyond 64 bits");
  // 3**-(2**63 - 1) has numerator 1, but its denominator would pass the bound.
  EXPECT_EQ(outcome(sym_pow(R(3), sym_rat(mpq_class("-9223372036854775807")))), "Unsupported: an integer beyond 64 bits");
  // The same refusal reached through the power of a power and a merge.
  EXPECT_EQ(outcome(sym_pow(sqrt_of(R(2)), two40)), "Unsupported: an integer beyond 64 bits");
  const Sym two70 = big("1180591620717411303424");
  const Sym p = pw(R(2), two70);
  // p keeps its huge exponent unevaluated. The product merges the two powers of 2 into 2**(2**70 -
  // 2**70 + 2**40) = 2**(2**40), and that merged power is refused.
  EXPECT_EQ(outcome(sym_mul({p, pw(R(2), ok(sym_add({-two70, two40})))})), "Unsupported: an integer beyond 64 bits");
  // Up to the bound the power is exact.
  const SymResult at_bound = sym_pow(R(2), sym_int(4194304));
  ASSERT_TRUE(at_bound);
  // 2**4194304 has 4194305 binary digits and is still accepted. 4**4194305 = 2**8388610 is over
  // the bound.
  EXPECT_EQ(mpz_sizeinbase(at_bound.value().rational().get_num_mpz_t(), 2), 4194305u);
  EXPECT_EQ(outcome(sym_pow(R(4), sym_int(4194305))), "Unsupported: an integer beyond 64 bits");
}

TEST(SymPow, HugeExactSumsAndProductsAreRefused) {
  // h holds one bit less than the bound: h + h reaches it, 4*h passes it.
  const Sym h = sym_rat(mpq_class(mpz_class(1) << (kSymMaxBits - 2)));
  // h*h*h has about three times the bound's bits, so it is refused.
  EXPECT_EQ(outcome(sym_mul({h, h, h})), "Unsupported: an integer beyond 64 bits");
  EXPECT_TRUE(sym_add({h, h}));
  EXPECT_EQ(outcome(sym_add({h, h, h, h})), "Unsupported: an integer beyond 64 bits");
}

}  // namespace
}  // namespace qv
