/*
 * Builds the type error an adapted body returns when called with the wrong number of inputs.
 */
#include "runner/procedure_entry.hpp"

#include <string>

namespace qv::act {

PyError wrong_arity(std::string_view key, std::size_t expected) {
  return PyError::type(std::string(key) + ": wrong number of inputs (expected " + std::to_string(expected) + ")");
}

}  // namespace qv::act
