#pragma once
// The range rule of the loss-reserving computations.
//
// Every amount that the chain-ladder, Mack, Bornhuetter-Ferguson and Cape Cod
// methods form from a checked triangle, its premiums and a loss ratio (column
// sums, factors, cumulative factors, projected amounts, premium sums, variance
// terms) is positive in exact arithmetic, or zero because an operand is. In
// doubles it can leave the range two ways: a value beyond the largest double
// becomes inf, and a product or quotient below the smallest normal double
// keeps only some of its digits, or none. Either would carry on into a
// plainly wrong answer, so the amount is refused where it is formed, with
// kIntermediateTooLarge or kIntermediateTooSmall.
//
// Which test an amount takes follows from its use. Every sum must stay finite;
// adding doubles below the normal range is exact, so a sum loses no digits
// there. A product or quotient that goes on to scale other amounts must stay
// normal. One that is only added to others may fall below the normal range:
// its error is then below the smallest double step, which a normal sum does
// not see and a subnormal one passes on to the amount it scales.
//
// Amounts in range pass unchanged, and the tests read the doubles themselves,
// so they cost no work step.
#include <cstdint>

#include "body/body.hpp"

namespace qv::act {

// The sum of T[i][k] over origin years 0 to rows - 1, in that order.
body::V column_sum(const body::V& T, const body::V& k, std::int64_t rows);

// `sum`, refused when it is beyond the largest double.
body::V development_sum(const body::V& sum);

// `amount`, nonzero in exact arithmetic, refused when it is beyond the
// largest double or below the smallest normal one.
body::V development_amount(const body::V& amount);

// `amount`, nonzero in exact arithmetic and itself an output: beyond the
// largest double it is the result that is too large to represent
// (kUnrepresentableResult); below the smallest normal one it is refused as
// development_amount refuses it.
body::V development_output(const body::V& amount);

// a * b, a / b and x ** 2 as the runtime forms them, refused as
// development_amount refuses them; an operand of 0 makes the result an exact 0.
body::V development_product(const body::V& a, const body::V& b);
body::V development_quotient(const body::V& a, const body::V& b);
body::V development_square(const body::V& x);

}  // namespace qv::act
