#pragma once
// The last step of every procedure body: outputs rounded to 12 significant
// digits, so that the re-run check compares what the user is shown.
#include "body/body.hpp"

namespace qv::act {

// A new dict with the keys of `outputs` in their order and every value passed
// through clean_output_value; the first error met instead of a partial dict.
PyResult finish_outputs(const body::V& outputs);

// bool, str, None, int and big int unchanged; a list or tuple as a new list
// of its finished elements; a zero of either sign as 0.0; NaN and the
// infinities unchanged; any other number as the double nearest to its
// 12-significant-digit text.
PyResult clean_output_value(const body::V& x);
// The same, raising its error: for a body finishing its outputs one by one.
body::V finished_value(const body::V& x);

// A float finished as clean_output_value finishes it, raising its error:
// the equality with the int 0, the finiteness test, the 12-digit text read
// back and the addition of 0.0, which counts its work step like any addition.
double finished_double(double d);

// A finite, non-zero double as its 12-significant-digit text would read
// back: the double nearest to the decimal of 12 digits nearest to x.
double finish_float(double x);

}  // namespace qv::act
