#pragma once
// Input checks shared by the procedure bodies. Each takes runtime values and
// tests them with the runtime's own operations, so a check behaves exactly as
// the same test written in a body. Each returns None when the input passes,
// otherwise a Value error whose text is the whole message shown to the user;
// errors of other kinds raised by the runtime on the way are passed on as
// they are (they are internal failures, not refusals).
//
// Names are passed the way messages name a quantity: "the term n".
//
// Bodies do not call these directly: they use the raising forms of the same
// names in support/body_idiom.hpp.
#include "body/body.hpp"

namespace qv::act::checks {

// None when `condition` is true, else Value str(message).
PyResult require(const body::V& condition, const body::V& message);
PyResult require(bool condition, const body::V& message);
// The same for a constant text, made into a str only when the check fails.
PyResult require(bool condition, const char* message);

// A bool value: True for an int, a big int or a finite float; False for every
// other kind, bools included. A big int beyond the double range gives Overflow.
PyResult is_finite(const body::V& x);

// Every element of the iterable `values` is finite.
PyResult check_all_finite(const body::V& values);
// 0 < i < 1.
PyResult check_interest_rate(const body::V& i);
// 0 < p < 1.
PyResult check_security_level(const body::V& p);
// An int or big int (not a bool, not a whole float) of at least `bound`.
PyResult check_whole_number(const body::V& name, const body::V& value, const body::V& bound);
// Every element of `values` is finite and above 0.
PyResult check_positive(const body::V& name, const body::V& values);
// Every element of `values` is finite and at least 0.
PyResult check_non_negative(const body::V& name, const body::V& values);
// x finite and within 0..1, each end excluded when its flag is true.
PyResult check_fraction(const body::V& name, const body::V& x, const body::V& strict_low,
                        const body::V& strict_high);
// A non-empty table of probabilities in 0..1, closed by a last q of 1 when
// `whole_life`, and covering the term `n` unless `n` is None.
PyResult check_death_probabilities(const body::V& q, const body::V& whole_life, const body::V& n);

}  // namespace qv::act::checks
