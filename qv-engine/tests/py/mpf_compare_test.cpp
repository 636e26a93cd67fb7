/*
 * Tests ordering, equality and conversions out of mpf values. py_cmp orders mpf values exactly
 * against ints, Fractions and floats, and reports NaN, text and complex operands as an unsupported
 * error. py_eq compares Fractions after converting them at the conversion bits. Less-or-equal goes
 * through doubles, and repr, float and int use the nearest double.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "py/builtins.hpp"
#include "py/compare.hpp"
#include "py/convert.hpp"
#include "py/mpf_test_values.hpp"
#include "py/repr.hpp"
#include "test_support/describe.hpp"
#include "test_support/value_builders.hpp"

namespace qv {
namespace {

using namespace test_support;
using mpf_test::M;

// Turns an ordering or error into text so each case compares one string. Any Ordering beyond the
// three named reads "Unordered".
std::string cmp_text(const PyValue& a, const PyValue& b) {
  const Result<Ordering> r = py_cmp(a, b);
  if (!r) return describe(r.error());
  switch (r.value()) {
    case Ordering::Less: return "Less";
    case Ordering::Equal: return "Equal";
    case Ordering::Greater: return "Greater";
    default: return "Unordered";
  }
}

struct CmpCase {
  const char* what;
  PyValue a, b;
  std::string want;
};

TEST(MpfCompare, OrdersExactlyInTheLayer) {
  const std::string nan_error = describe(PyError::unsupported("nan or not a number"));
  const std::vector<CmpCase> cases = {
      {"1 > 1/2", M("1"), Q(1, 2), "Greater"},
      {"0.5 == 1/2", M("0.5"), Q(1, 2), "Equal"},
      {"a Fraction on the left", Q(1, 2), M("0.75"), "Less"},
      {"zeros of both signs", M("-0"), F(0.0), "Equal"},
      {"infinity beyond a big int", M("@inf@"), P2(2000), "Greater"},
      {"minus infinity below the least float", M("-@inf@"), F(-1.7976931348623157e308), "Less"},
      {"1 + 2^-60 against the double 1", M("0x1.000000000000001p0"), F(1.0), "Greater"},
      {"2^65 + 2 converts at 64 bits to 2^65, below 2^65 + 1", M("0x20000000000000001", 70), P2(65, 2), "Greater"},
      {"NaN", M("@nan@"), I(1), nan_error},
      {"a NaN float", M("1"), F(kNaN), nan_error},
      {"a text", M("1"), S("1"), nan_error},
      {"a complex", C(1, 0), M("1"), nan_error},
  };
  // In the 2^65 case, the Fraction-free big int 2^65 + 2 rounds at 64 bits to the even 2^65, which
  // lies below the 70-bit mpf 2^65 + 1, hence Greater.
  for (const auto& c : cases) EXPECT_EQ(cmp_text(c.a, c.b), c.want) << c.what;
}

TEST(MpfCompare, EqualityConvertsFractionsAtTheConversionBits) {
  // 1/3 at 64 bits matches the converted Fraction; the double 1/3 carries only 53 bits, so it
  // differs.
  MpfNum third(64);
  mpfr_ui_div(third.get(), 1, mpf_test::num("3", 64).get(), MPFR_RNDN);
  const PyValue m = py_mpf_new(std::move(third));
  // 1/3 rounded to 64 bits is what the Fraction 1/3 converts to.
  EXPECT_TRUE(py_eq(m, Q(1, 3)));
  EXPECT_TRUE(py_eq(Q(1, 3), m));
  EXPECT_FALSE(py_eq(m, F(1.0 / 3.0)));
  EXPECT_TRUE(py_eq(M("-0"), I(0)));
  // NaN is unequal even to another NaN.
  EXPECT_FALSE(py_eq(M("@nan@"), M("@nan@")));
  EXPECT_FALSE(py_eq(M("1"), S("1")));
}

TEST(MpfCompare, LessIsExactButLessOrEqualGoesThroughDoubles) {
  const PyValue above_one = M("0x1.000000000000001p0");  // 1 + 2^-60
  // Exact less sees the 2^-60 excess. Less-or-equal first rounds 1 + 2^-60 to the double 1.0, so
  // above_one <= 1.0 also holds.
  EXPECT_EQ(describe(py_less(F(1.0), above_one)), "True");
  EXPECT_EQ(describe(py_less_equal(above_one, F(1.0))), "True");
  // Text or NaN operands give False here rather than the error py_cmp reports.
  EXPECT_EQ(describe(py_less(M("1"), S("a"))), "False");
  EXPECT_EQ(describe(py_less(M("@nan@"), I(1))), "False");
}

TEST(MpfConversionsOut, GoThroughTheNearestDouble) {
  // 0.1 at 100 bits prints as '0.1' because repr shows the nearest double; 1 + 2^-53 ties to 1.0,
  // and -0 prints without its sign.
  EXPECT_EQ(py_repr(M("0.1", 100)), "mpf('0.1')");
  EXPECT_EQ(py_repr(M("0x1.00000000000008p0")), "mpf('1.0')");
  EXPECT_EQ(py_repr(M("-0")), "mpf('0.0')");
  EXPECT_EQ(py_repr(M("-@inf@")), "mpf('-inf')");
  EXPECT_EQ(py_repr(M("@nan@")), "mpf('nan')");
  EXPECT_EQ(py_repr(L({M("2.5")})), "[mpf('2.5')]");
  EXPECT_EQ(describe(py_float(M("0x1.0000000000000cp0"))), describe(F(1.0000000000000002)));
  EXPECT_EQ(describe(py_int(M("-2.75"))), "-2");
  EXPECT_EQ(describe(py_int(M("@inf@"))), describe(PyError::overflow()));  // as for the float
  // 1e-1000 is below the double range yet truthy, so truthiness is not taken from the double.
  EXPECT_FALSE(py_truthy(M("-0")));
  EXPECT_TRUE(py_truthy(M("@nan@")));
  EXPECT_TRUE(py_truthy(M("1e-1000")));
}

}  // namespace
}  // namespace qv
