#pragma once
// Distance of two values for the re-run check, and the debug text of errors.
#include <string>
#include <string_view>

#include "py/value.hpp"

namespace qv {

PyResult value_distance(const PyValue& a, const PyValue& b);
std::string py_error_debug(const PyError& e);
// A text in double quotes with quotes, backslashes and unprintable
// characters escaped, as the debug text of an error shows it.
std::string debug_quoted(std::string_view text);
// The variant name of an error kind: "Value", "ZeroDivision", ...
const char* error_kind_name(ErrorKind k);

}  // namespace qv
