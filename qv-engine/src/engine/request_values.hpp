#pragma once
// A request JSON read into the solver's arguments, and the text that
// identifies a request for the caller's cache of answers.
#include <optional>
#include <string>
#include <vector>

#include "coerce/input_value.hpp"
#include "engine/named_input.hpp"
#include "json/json.hpp"

namespace qv {

// An integer literal that fits 64 bits becomes Int; any other number Float
// (NaN when it does not read or is not finite); a string Text; the rest Json.
InputValue json_to_input_value(const JsonValue& v);

struct SolveArguments {
  std::string key;
  std::vector<NamedInput> inputs;
  std::optional<std::string> target;
};

// "key" and "target" when they are strings; "inputs" as an object of name to
// value or a list of [name, value] pairs. Anything else is left empty.
SolveArguments request_to_arguments(const JsonValue& request);

// The compact JSON text of [key, inputs, target] (each null when absent).
// Nothing when the request cannot be written faithfully: such a request must
// not share a cache entry with any other.
std::optional<std::string> request_cache_key(const JsonValue& request);

}  // namespace qv
