#pragma once
// The str and repr texts of runtime values.
#include <string>
#include <string_view>
#include <vector>

#include "py/value.hpp"

namespace qv {

std::string py_str(const PyValue& v);
std::string py_repr(const PyValue& v);
std::string py_repr_str(std::string_view text);
std::vector<std::string> py_repr_items(const PyVec& values);

}  // namespace qv
