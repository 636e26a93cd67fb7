#pragma once
// Input values written for messages and for the word rules of coercion.
#include <string>
#include <string_view>
#include <vector>

#include "coerce/input_value.hpp"

namespace qv {

// A text quoted as the runtime shows it ('abc'); a text too long to echo
// whole keeps its start and an ellipsis inside the quotes ('abcd...').
std::string quoted_echo(std::string_view text);

// As the runtime shows the value, for messages: a text quoted ('abc'), 5,
// 0.5, None, True. A long value is shortened as quoted_echo and shorten_echo do.
std::string input_value_display(const InputValue& v);

// As input_value_display, except that a Text stands unquoted.
std::string input_value_text(const InputValue& v);

// "[" + the items' input_value_display joined by ", " + "]".
std::string input_list_display(const std::vector<InputValue>& items);

}  // namespace qv
