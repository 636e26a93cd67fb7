#pragma once
// The checks of the reserving procedures' inputs: a cumulative loss triangle,
// one earned premium per origin year and an expected loss ratio.
//
// A loss triangle is a list of N rows (origin years, oldest first) of N
// cumulative amounts (development ages); row i knows its columns 0 to
// N - 1 - i, and every cell below that latest diagonal is written as 0.
#include "body/body.hpp"

namespace qv::act {

// Refuses a triangle that is not square with 2 to 30 origin years, whose
// known cells are not all positive numbers or whose unknown cells are not 0;
// returns the number of origin years N as a runtime int.
body::V check_triangle(const body::V& T);

// Refuses premiums that are not one positive number per origin year.
void check_origin_premiums(const body::V& P, const body::V& n);

// Refuses an expected loss ratio outside (0, 5]: 500% is the number 5.
void check_expected_loss_ratio(const body::V& elr);

}  // namespace qv::act
