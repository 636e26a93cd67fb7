#pragma once
// int(), float(), min()/max() and the "in" test.
#include "py/value.hpp"

namespace qv {

PyResult py_int(const PyValue& v);
PyResult py_float(const PyValue& v);
PyResult py_min_max(const PyVec& args, bool maximum);
PyResult py_contains(const PyValue& container, const PyValue& x);

}  // namespace qv
