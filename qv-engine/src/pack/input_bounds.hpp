#pragma once
// The numeric limits of an input declaration, read from JSON numbers.
#include <cstdint>
#include <optional>

#include "json/json_index.hpp"
#include "coerce/input_spec.hpp"

namespace qv {

// "min"/"max": an integer literal that fits 64 bits keeps its digits as the
// text ("130"); any other finite number gets its shortest repr ("0.5"). A
// number beyond the double range, or a value that is not a JSON number,
// gives no bound.
std::optional<InputBound> read_input_bound(JsonNode v);

// "min_length"/"max_length": an optional "+" and decimal digits that fit an
// unsigned 64-bit integer; anything else ("2.0", "-1", "1e3") gives none.
std::optional<std::uint64_t> read_length_bound(JsonNode v);

}  // namespace qv
