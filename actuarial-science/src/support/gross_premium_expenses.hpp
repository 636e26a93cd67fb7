#pragma once
// The level annual gross premium of a fully discrete whole life insurance
// under four kinds of expense, by the equivalence principle:
//
//   G ä = (S + E) A + e0 G + r G (ä - 1) + c ä
//
// an initial fraction e0 of the first premium, a renewal fraction r of every
// later one, a per-policy expense c at the start of every year and a
// settlement expense E per claim. Shared by the gross premium and its reserve.
#include "body/body.hpp"

namespace qv::act {

// None when S > 0, 0 <= e0 < 1, 0 <= r < 1 and c, E >= 0 (all finite), else
// the Value error of the first input that fails, in that order.
PyResult check_expense_inputs(const body::V& S, const body::V& e0, const body::V& r, const body::V& c,
                              const body::V& E);

// The tuple (G, A, ä) on the closed table q at the rate i. The caller checks
// the table, the rate and the expenses first; this refuses only a premium
// that the expense fractions would wholly take.
PyResult gross_premium_with_expenses(const body::V& q, const body::V& i, const body::V& S, const body::V& e0,
                                     const body::V& r, const body::V& c, const body::V& E);

}  // namespace qv::act
