#pragma once
// Plain texts of runtime values and results, for tables that state what an
// operation gives as text.
//   describe: keeps kinds apart (1, 1.0, True, big:..., Fraction(1, 3)) and
//             an error as "Value: text";
//   show:     the value's repr, an error as "Value: text";
//   as_double: the double of a float result, NaN for anything else.
#include <string>

#include "py/value.hpp"

namespace qv::test_support {

std::string describe(const PyValue& v);
std::string describe(const PyError& e);
template <class T>
std::string describe(const Result<T>& r) {
  if (!r.ok()) return describe(r.error());
  return describe(r.value());
}
// The shortest text that reads back as d, with ".0" on an integral value.
std::string describe_float(double d);

std::string show(const PyResult& r);
double as_double(const PyResult& r);

}  // namespace qv::test_support
