#pragma once
// One input value read as a finite number, for list elements, matrix
// entries, edge weights and integer candidates.
#include <string>
#include <string_view>
#include <variant>

#include "coerce/input_value.hpp"

namespace qv {

// The number, or a message that begins with `symbol`: "{symbol}: 'abc' is not
// a number", "... expected a number, got True", "... nan is not a finite number".
std::variant<double, std::string> input_to_number(const InputValue& v, std::string_view symbol);

}  // namespace qv
