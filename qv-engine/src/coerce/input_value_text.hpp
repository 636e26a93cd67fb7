#pragma once
// Input values written for messages and for the word rules of coercion.
#include <string>
#include <vector>

#include "coerce/input_value.hpp"

namespace qv {

// As the runtime shows the value: a text quoted ('abc'), 5, 0.5, None, True.
std::string input_value_display(const InputValue& v);

// As input_value_display, except that a Text stands unquoted.
std::string input_value_text(const InputValue& v);

// "[" + the items' input_value_display joined by ", " + "]".
std::string input_list_display(const std::vector<InputValue>& items);

}  // namespace qv
