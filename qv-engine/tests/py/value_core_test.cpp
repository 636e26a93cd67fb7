/*
 * Tests core value conversions. Big integers become Int or BigInt at the 64-bit edges, and
 * conversions to int64 and double round correctly or report overflow. Floats give exact integer
 * ratios, truthiness is checked per kind, copies share their payload, strings repair invalid
 * UTF-8, and floats map to ints by range. Each test is independent, and pow2 builds the powers of
 * two.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "test_support/big_numbers.hpp"
#include "py/convert.hpp"
#include "py/value.hpp"

namespace qv {
namespace {

TEST(IntFromBigint, SixtyFourBitBoundaries) {
  // The int64 limits are written as decimal text; one step past either edge must switch to BigInt.
  mpz_class max("9223372036854775807"), min("-9223372036854775808");
  EXPECT_EQ(py_int_from_bigint(max).kind(), Kind::Int);
  EXPECT_EQ(py_int_from_bigint(max + 1).kind(), Kind::BigInt);
  EXPECT_EQ(py_int_from_bigint(min).kind(), Kind::Int);
  EXPECT_EQ(py_int_from_bigint(min).as_int(), INT64_MIN);
  EXPECT_EQ(py_int_from_bigint(min - 1).kind(), Kind::BigInt);
}

TEST(ToI64, KindsAndErrors) {
  // py_to_i64 refuses a BigInt as Unsupported and any float as a TypeError, even an integral 3.0;
  // a bool converts to 1.
  EXPECT_EQ(py_to_i64(py_int_from_bigint(pow2(70))).error(), PyError::unsupported("an integer beyond 64 bits"));
  EXPECT_EQ(py_to_i64(PyValue::flt(3.0)).error(), PyError::type("an integer is required"));
  EXPECT_EQ(py_to_i64(PyValue::boolean(true)).value(), 1);
}

TEST(ToFloat, BigIntRoundsCorrectlyAndOverflows) {
  // The largest double is 2**1024 - 2**971, and the next step would be 2**1024. From the halfway
  // point 2**1024 - 2**970 upward, ties-to-even rounds up out of range, so each of these reports
  // overflow.
  EXPECT_EQ(py_to_float(py_int_from_bigint(pow2(1024))).error(), PyError::overflow());
  EXPECT_EQ(py_to_float(py_int_from_bigint(pow2(1024) - 1)).error(), PyError::overflow());
  EXPECT_EQ(py_to_float(py_int_from_bigint(pow2(1024) - pow2(970))).error(), PyError::overflow());
  auto largest = py_to_float(py_int_from_bigint(pow2(1024) - pow2(971)));
  ASSERT_TRUE(largest.ok());
  EXPECT_EQ(largest.value(), 1.7976931348623157e308);
  // 2^64 + 1 rounds to 2^64; 2^53 + 1 ties to even (2^53).
  EXPECT_EQ(py_to_float(py_int_from_bigint(pow2(64) + 1)).value(), 18446744073709551616.0);
  EXPECT_EQ(bigint_to_double(pow2(53) + 1), 9007199254740992.0);
  // 2**53 + 3 lies halfway between 2**53 + 2 and 2**53 + 4 and ties to the even mantissa, + 4.
  EXPECT_EQ(bigint_to_double(pow2(53) + 3), 9007199254740996.0);
}

TEST(ToFloat, NonNumbersAreTypeErrors) {
  // Complex is refused too, not reduced to its real part.
  for (const PyValue& v : {PyValue::none(), PyValue::complex(1, 2), py_list_new({})})
    EXPECT_EQ(py_to_float(v).error(), PyError::type("a number is required"));
}

TEST(RationalToDouble, SubnormalsAndTies) {
  // 1/3 and a value in the subnormal range round like the compiler's literals.
  EXPECT_EQ(rational_to_double(1, 3), 1.0 / 3.0);
  // 1/2**1074 is exactly the smallest subnormal.
  EXPECT_EQ(rational_to_double(1, pow2(1074)), 4.9406564584124654e-324);
  // Exactly half of the smallest subnormal ties to even (zero); a bit more rounds up.
  EXPECT_EQ(rational_to_double(1, pow2(1075)), 0.0);
  // 3/2**1076 is 0.75 of the smallest subnormal, above the half, so it rounds up to it.
  EXPECT_EQ(rational_to_double(pow2(1) + 1, pow2(1076)), 4.9406564584124654e-324);
  EXPECT_EQ(rational_to_double(-7, 2), -3.5);
  // Unlike py_to_float on a BigInt, this helper returns infinity for an out-of-range quotient
  // instead of an error.
  EXPECT_TRUE(std::isinf(rational_to_double(pow2(2000), 3)));
}

TEST(AsIntegerRatio, ExactValues) {
  // 0.1 is stored exactly as this ratio; the denominator is 2**55.
  EXPECT_EQ(py_as_integer_ratio(0.1).value(), mpq_class("3602879701896397/36028797018963968"));
  // -0.0 gives 0/1: the sign of zero is not kept.
  auto z = py_as_integer_ratio(-0.0).value();
  EXPECT_EQ(z.get_num(), 0);
  EXPECT_EQ(z.get_den(), 1);
  EXPECT_EQ(py_as_integer_ratio(INFINITY).error(), PyError::overflow());
  EXPECT_EQ(py_as_integer_ratio(NAN).error(), PyError::value("cannot convert NaN to integer ratio"));
  EXPECT_EQ(py_as_integer_ratio(5e-324).value(), mpq_class(1, pow2(1074)));
  EXPECT_EQ(py_as_integer_ratio(-6.0).value(), mpq_class(-6));
}

TEST(Truthy, ByKind) {
  // A NaN part counts as nonzero, so this complex is truthy; -0.0, an empty set, a zero Fraction
  // and None are all falsy.
  EXPECT_TRUE(py_truthy(PyValue::complex(NAN, 0.0)));
  EXPECT_FALSE(py_truthy(PyValue::flt(-0.0)));
  EXPECT_FALSE(py_truthy(py_set_from_unique({})));
  EXPECT_FALSE(py_truthy(py_fraction_new(mpq_class(0))));
  EXPECT_TRUE(py_truthy(PyValue::flt(NAN)));
  EXPECT_FALSE(py_truthy(PyValue::none()));
}

TEST(Sharing, ListCopiesShareTheirPayload) {
  PyValue a = py_list_new({PyValue::integer(1)});
  PyValue b = a;
  // Copying shares the list payload, so an append through b shows in a. Moving leaves the source
  // as None.
  b.list().items.push_back(PyValue::integer(2));
  EXPECT_EQ(a.list().items.size(), 2u);
  PyValue moved = std::move(b);
  EXPECT_TRUE(b.is_none());
  EXPECT_EQ(moved.list().items.size(), 2u);
}

TEST(StrNew, InvalidUtf8IsReplaced) {
  // The explicit length 5 fixes the bytes; the truncated two-byte tail yields two replacement
  // characters, not one.
  PyValue s = py_str_new(std::string("a\xff" "b\xe2\x82", 5));
  // Each byte of a bad sequence becomes one replacement character.
  EXPECT_EQ(s.str(), "a\xEF\xBF\xBD" "b\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(IntFromFloat, RangesAndNonFinite) {
  // -9.2e18 is inside the int64 range, so it stays Int. 1e19 lies above it and becomes an exact
  // BigInt. NaN is reported as Unsupported.
  EXPECT_EQ(py_int_from_float(-9.2e18).value().kind(), Kind::Int);  // fits 64 bits after all
  EXPECT_EQ(py_int_from_float(9.1e18).value().kind(), Kind::Int);
  EXPECT_EQ(py_int_from_float(NAN).error(), PyError::unsupported("an integer beyond 64 bits"));
  EXPECT_EQ(py_int_from_float(1e19).value().bigint(), mpz_class("10000000000000000000"));
}

}  // namespace
}  // namespace qv
