// Placeholder definitions until py_to_json and the value distance land;
// removed then.
#include "py/distance.hpp"
#include "py/interop.hpp"

namespace qv {
PyValue py_from_input(const CoercedValue&) { return {}; }
JsonValue py_to_json(const PyValue&) { return {}; }
std::vector<JsonValue> py_to_json_items(const PyVec&) { return {}; }
PyResult value_distance(const PyValue&, const PyValue&) { return PyError::other("pending"); }
std::string py_error_debug(const PyError&) { return "pending"; }
}  // namespace qv
