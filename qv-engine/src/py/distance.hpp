#pragma once
// Distance of two values for the re-run check, and the debug text of errors.
#include <string>

#include "py/value.hpp"

namespace qv {

PyResult value_distance(const PyValue& a, const PyValue& b);
std::string py_error_debug(const PyError& e);

}  // namespace qv
