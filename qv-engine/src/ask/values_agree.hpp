#pragma once
// Whether two stated values are the same value, and an input value as JSON.
#include "coerce/input_value.hpp"
#include "json/json.hpp"

namespace qv::ask {

// Numbers within 1e-6 relative; list texts and arrays element by element;
// other texts token by token. `formula`: both are {"si": number} objects
// compared by their "si" numbers.
bool values_agree(const JsonValue& a, const JsonValue& b, bool formula);

// An integer or a double as a JSON number (a whole double keeps ".0"; one
// that is not finite becomes null), a text as a string, JSON as it is.
JsonValue input_value_to_json(const InputValue& value);

}  // namespace qv::ask
