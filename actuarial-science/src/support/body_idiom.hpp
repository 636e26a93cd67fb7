#pragma once
// How a procedure body is written.
//
//   V act_perpetuity(const V& i) {
//     check_interest_rate(i);                        // a shared check
//     require(i < 0.5, "the rate must lie below 50%");  // any other condition
//     V a_inf = 1.0 / i;
//     return finished({{"a_inf", a_inf}});
//   }
//
// A body takes its inputs as typed parameters, in the model data's input
// order, and returns its outputs through `finished`, keyed by the output
// symbols in the model data's output order. It refuses an input in one way
// only: `require(condition, message)`, or the raising form of a shared check
// below, which stops the body with the Value error the user reads. The
// results of the shared routines (bisect_root, normal_cdf, ...) are taken with
// `unwrap`, which passes their errors on unchanged. The row of the
// procedure's table adapts the body (runner/procedure_entry.hpp): bodies never
// call run_body or check their number of inputs.
//
// Each raising form is the check itself; the PyResult-returning check of the
// same name (support/shared_checks.hpp) runs it and returns what it raised:
// the same runtime operations, so the same work steps.
#include <initializer_list>
#include <utility>

#include "body/body.hpp"

namespace qv::act {

// Stops the body with the Value error `message` unless `condition` holds.
void require(bool condition, const body::V& message);
// The same for a constant text, made into a str only when the check fails.
void require(bool condition, const char* message);

// The shared checks, raising their Value error instead of returning it.
void check_all_finite(const body::V& values);
void check_interest_rate(const body::V& i);
void check_security_level(const body::V& p);
void check_whole_number(const body::V& name, const body::V& value, const body::V& bound);
void check_positive(const body::V& name, const body::V& values);
void check_non_negative(const body::V& name, const body::V& values);
void check_fraction(const body::V& name, const body::V& x, const body::V& strict_low,
                    const body::V& strict_high);
void check_death_probabilities(const body::V& q, const body::V& whole_life, const body::V& n);

// The runtime's finiteness test of a value, as a C++ flag.
bool finite(const body::V& x);

// The value of a number as a double, NaN for any other value; only chooses
// between two forms of the same quantity, never computes it.
double number_or_nan(const body::V& x);

// The body's outputs, keys in the model data's output order, finished.
body::V finished(std::initializer_list<std::pair<body::V, body::V>> outputs);

}  // namespace qv::act
