#pragma once
// Values in and out of the runtime: coerced inputs become runtime values,
// procedure results become JSON.
#include <vector>

#include "coerce/coerced_value.hpp"
#include "json/json.hpp"
#include "py/value.hpp"

namespace qv {

PyValue py_from_input(const CoercedValue& c);
JsonValue py_to_json(const PyValue& v);
std::vector<JsonValue> py_to_json_items(const PyVec& values);

}  // namespace qv
