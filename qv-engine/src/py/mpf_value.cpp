/*
 * Prints a multiprecision float and wraps an MpfNum into a new Mpf value.
 */
#include "py/mpf_value.hpp"

#include "num/number_print.hpp"
#include "py/mpf_convert.hpp"

namespace qv {

// The repr goes through the nearest double, so digits beyond 53 bits never show.
std::string MpfObj::repr() const { return "mpf('" + float_repr(mpf_to_float(num.get())) + "')"; }

PyValue py_mpf_new(MpfNum&& x) { return PyValue::adopt(Kind::Mpf, new MpfObj(std::move(x))); }

}  // namespace qv
