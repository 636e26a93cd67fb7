#pragma once
// Values in and out of the runtime: coerced inputs become runtime values,
// procedure results become JSON.
#include <variant>
#include <vector>

#include "coerce/coerced_value.hpp"
#include "json/json.hpp"
#include "py/value.hpp"

namespace qv {

// Any coerced input as a runtime value.
PyValue py_from_input_general(const CoercedValue& c);
// The same; a number, the usual input, without the call.
inline PyValue py_from_input(const CoercedValue& c) {
  if (const double* d = std::get_if<double>(&c.data)) return PyValue::flt(*d);
  return py_from_input_general(c);
}
JsonValue py_to_json(const PyValue& v);
std::vector<JsonValue> py_to_json_items(const PyVec& values);

}  // namespace qv
