#pragma once
// An input value read as a list: the elements of a JSON array or the keys of
// a JSON object.
#include <optional>
#include <vector>

#include "coerce/input_value.hpp"

namespace qv {

// Array elements are converted as a request's values are (integer numbers to
// Int, other numbers to Float with NaN for an unreadable or infinite one,
// strings to Text, the rest kept as JSON); object keys become Text. Any other
// value, a Text included, gives nothing.
std::optional<std::vector<InputValue>> input_as_list(const InputValue& v);

}  // namespace qv
