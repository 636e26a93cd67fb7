/*
 * Maps InputType to its model-data name and back. input_type_named matches a name against
 * input_type_name over the eight named types, so a new enumerator must be listed in both
 * functions. An empty name gives Number, and any other unmatched name gives Unknown.
 */
#include "coerce/input_type.hpp"

#include "base/value_named.hpp"

namespace qv {

std::string_view input_type_name(InputType type) {
  switch (type) {
    case InputType::Number: return "number";
    case InputType::Integer: return "integer";
    case InputType::Vector: return "vector";
    case InputType::Matrix: return "matrix";
    case InputType::Choice: return "choice";
    case InputType::Text: return "text";
    case InputType::Boolean: return "boolean";
    case InputType::Edges: return "edges";
    case InputType::Unknown: return "";
  }
  return "";  // not reached: every enumerator is listed above
}

InputType input_type_named(std::string_view name) {
  if (name.empty()) return InputType::Number;
  return value_named({InputType::Number, InputType::Integer, InputType::Vector, InputType::Matrix, InputType::Choice,
                      InputType::Text, InputType::Boolean, InputType::Edges},
                     input_type_name, name)
      .value_or(InputType::Unknown);
}

}  // namespace qv
