#pragma once
// Distance of two values for the re-run check, and the debug text of errors.
#include <string>
#include <string_view>

#include "py/value.hpp"

namespace qv {

PyResult value_distance(const PyValue& a, const PyValue& b);
// The number step of value_distance in the runtime's general operations,
// for any two values that are neither sequences, texts nor bools: its errors
// as they arise, before value_distance turns the incomparable ones into
// +infinity. value_distance takes a shorter path for ints and floats, which
// must give the same.
PyResult number_distance(const PyValue& a, const PyValue& b);
std::string py_error_debug(const PyError& e);
// A text in double quotes with quotes, backslashes and unprintable
// characters escaped, as the debug text of an error shows it.
std::string debug_quoted(std::string_view text);
// The variant name of an error kind: "Value", "ZeroDivision", ...
const char* error_kind_name(ErrorKind k);

}  // namespace qv
