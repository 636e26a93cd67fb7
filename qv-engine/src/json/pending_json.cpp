// Placeholder definitions until the JSON layer, py_to_json and the value
// distance land; removed then.
#include "json/json.hpp"
#include "py/distance.hpp"
#include "py/interop.hpp"

namespace qv {
JsonValue JsonValue::boolean(bool) { return {}; }
JsonValue JsonValue::number_text(std::string) { return {}; }
JsonValue JsonValue::number(double) { return {}; }
JsonValue JsonValue::integer(std::int64_t) { return {}; }
JsonValue JsonValue::string(std::string) { return {}; }
JsonValue JsonValue::array(JsonArray) { return {}; }
JsonValue JsonValue::object(JsonObject) { return {}; }
std::optional<double> JsonValue::as_double() const { return std::nullopt; }
std::optional<std::int64_t> JsonValue::as_i64() const { return std::nullopt; }
const JsonValue* JsonValue::find(std::string_view) const { return nullptr; }
void JsonValue::set(std::string, JsonValue) {}
bool operator==(const JsonValue&, const JsonValue&) { return false; }
std::variant<JsonValue, JsonParseError> json_parse(std::string_view) { return JsonParseError{"pending", 0, 0}; }
std::string json_write(const JsonValue&) { return "pending"; }
std::string json_number_text(double) { return "pending"; }
PyValue py_from_input(const CoercedValue&) { return {}; }
JsonValue py_to_json(const PyValue&) { return {}; }
std::vector<JsonValue> py_to_json_items(const PyVec&) { return {}; }
PyResult value_distance(const PyValue&, const PyValue&) { return PyError::other("pending"); }
std::string py_error_debug(const PyError&) { return "pending"; }
}  // namespace qv
