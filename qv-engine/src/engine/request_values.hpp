#pragma once
// A request JSON read into the solver's arguments, and the text that
// identifies a request for the caller's cache of answers.
#include <optional>
#include <string>
#include <string_view>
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
// Every list or object input is moved out of the request instead of copied
// (a long list costs one walk, not two); the request keeps a null in each
// place until restore_request_inputs puts the values back from the unchanged
// arguments.
SolveArguments take_request_arguments(JsonValue& request);
void restore_request_inputs(JsonValue& request, SolveArguments& args);

// The same arguments taken from a copy of the request.
SolveArguments request_to_arguments(const JsonValue& request);

// The compact JSON text of [key, inputs, target] (each null when absent).
// Nothing when the request cannot be written faithfully: such a request must
// not share a cache entry with any other.
std::optional<std::string> request_cache_key(const JsonValue& request);
// The same text appended to `out`; false (and `out` as it was) when there is
// none.
bool write_request_cache_key(std::string& out, const JsonValue& request);

}  // namespace qv
